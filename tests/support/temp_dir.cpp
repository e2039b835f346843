#include "tests/support/temp_dir.h"

#include <cstdlib>

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "test-XXXXXX";
    if (!mkdtemp(name.data()))
        std::abort();
    m_path = name;
}

TempDir::~TempDir() { std::filesystem::remove_all(m_path); }
