#include "platform/board/camera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <sstream>

#include "common/text.h"

namespace board {
namespace {

constexpr int kMostPlanes = 2;

struct Unmap {
    size_t length = 0;
    void operator()(uint8_t* memory) const { munmap(memory, length); }
};
using Mapping = std::unique_ptr<uint8_t, Unmap>;

// V4L2 describes a buffer in one of two ways, by the kind of driver.
struct BufferRecord {
    v4l2_buffer buffer{};
    v4l2_plane planes[kMostPlanes]{};

    BufferRecord(v4l2_buf_type type, uint32_t index) {
        buffer.type = type;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (V4L2_TYPE_IS_MULTIPLANAR(type)) {
            buffer.m.planes = planes;
            buffer.length = kMostPlanes;
        }
    }
    BufferRecord(const BufferRecord&) = delete;
};

// NV21 has all of the brightness, then V and U in turn.
void CopyNv21(Plane luma, Plane chroma, const YuvImage& into) {
    for (int y = 0; y < into.size.height; ++y)
        std::copy_n(luma.Row(y), into.size.width, into.y.Row(y));
    for (int y = 0; y < into.size.height / 2; ++y) {
        const uint8_t* pairs = chroma.Row(y);
        uint8_t *u = into.u.Row(y), *v = into.v.Row(y);
        for (int x = 0; x < into.size.width / 2; ++x) {
            v[x] = pairs[2 * x];
            u[x] = pairs[2 * x + 1];
        }
    }
}

bool Fail(int error) {
    errno = error;
    return false;
}

class V4l2Camera final : public Camera {
public:
    bool Start(const CameraSetup& setup);

    Size size() const override { return m_size; }
    std::optional<Instant> Read(const YuvImage& into, Instant deadline, const Event& interrupt) override;
    bool Tune(const std::string& path) override;

private:
    bool Ask(unsigned long request, void* argument) const {
        return TEMP_FAILURE_RETRY(ioctl(m_device.get(), request, argument)) == 0;
    }
    bool SetControl(uint32_t id, int value) const {
        v4l2_control control{id, value};
        return Ask(VIDIOC_S_CTRL, &control);
    }
    bool SetFormat(Size size);
    bool MapAndQueue(uint32_t index);

    Fd m_device;  // closing it ends the stream
    v4l2_buf_type m_type{};
    Size m_size;
    int m_stride = 0;
    std::vector<std::array<Mapping, kMostPlanes>> m_buffers;
};

bool V4l2Camera::Start(const CameraSetup& setup) {
    m_device = Fd::Open(setup.device, O_RDWR | O_NONBLOCK);
    v4l2_capability capability{};
    if (!m_device || !Ask(VIDIOC_QUERYCAP, &capability))
        return false;
    m_type = capability.capabilities & V4L2_CAP_VIDEO_CAPTURE_MPLANE ? V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE
                                                                     : V4L2_BUF_TYPE_VIDEO_CAPTURE;

    // Not every driver has these three, and a camera is of use without them.
    if (int input = setup.input; input >= 0)
        Ask(VIDIOC_S_INPUT, &input);
    SetControl(V4L2_CID_WIDE_DYNAMIC_RANGE, setup.wdr);
    if (!SetFormat(setup.size))
        return false;
    v4l2_streamparm stream{.type = m_type};
    stream.parm.capture.timeperframe = {1, static_cast<uint32_t>(setup.fps)};
    Ask(VIDIOC_S_PARM, &stream);

    v4l2_requestbuffers request{static_cast<uint32_t>(setup.buffers), m_type, V4L2_MEMORY_MMAP};
    if (!Ask(VIDIOC_REQBUFS, &request))
        return false;
    for (uint32_t index = 0; index < request.count; ++index)
        if (!MapAndQueue(index))
            return false;
    return Ask(VIDIOC_STREAMON, &m_type);
}

bool V4l2Camera::SetFormat(Size size) {
    // Both descriptions of a format begin with these three fields.
    v4l2_format format{.type = m_type};
    v4l2_pix_format& picture = format.fmt.pix;
    picture.width = size.width;
    picture.height = size.height;
    picture.pixelformat = V4L2_PIX_FMT_NV21;
    if (!Ask(VIDIOC_S_FMT, &format))
        return false;
    if (picture.pixelformat != V4L2_PIX_FMT_NV21 && picture.pixelformat != V4L2_PIX_FMT_NV21M)
        return Fail(EINVAL);
    m_size = {static_cast<int>(picture.width), static_cast<int>(picture.height)};
    const int stride =
        V4L2_TYPE_IS_MULTIPLANAR(m_type) ? format.fmt.pix_mp.plane_fmt[0].bytesperline : picture.bytesperline;
    m_stride = std::max(stride, m_size.width);
    return true;
}

bool V4l2Camera::MapAndQueue(uint32_t index) {
    BufferRecord record(m_type, index);
    if (!Ask(VIDIOC_QUERYBUF, &record.buffer))
        return false;
    const bool planar = V4L2_TYPE_IS_MULTIPLANAR(m_type);
    auto& mappings = m_buffers.emplace_back();
    for (uint32_t plane = 0; plane < (planar ? record.buffer.length : 1); ++plane) {
        const size_t length = planar ? record.planes[plane].length : record.buffer.length;
        const off_t offset = planar ? record.planes[plane].m.mem_offset : record.buffer.m.offset;
        void* memory = mmap(nullptr, length, PROT_READ, MAP_SHARED, m_device.get(), offset);
        if (memory == MAP_FAILED)
            return false;
        mappings[plane] = Mapping(static_cast<uint8_t*>(memory), {length});
    }
    return Ask(VIDIOC_QBUF, &record.buffer);
}

std::optional<Instant> V4l2Camera::Read(const YuvImage& into, Instant deadline, const Event& interrupt) {
    while (WaitReadable(m_device.get(), deadline, &interrupt)) {
        BufferRecord record(m_type, 0);
        v4l2_buffer& buffer = record.buffer;
        if (!Ask(VIDIOC_DQBUF, &buffer))
            return std::nullopt;

        const bool damaged = buffer.flags & V4L2_BUF_FLAG_ERROR;
        const auto& [first, second] = m_buffers[buffer.index];
        const Plane luma{first.get(), m_stride};
        if (!damaged)
            CopyNv21(luma, {second ? second.get() : luma.Row(m_size.height), m_stride}, into);
        const Instant taken = (buffer.flags & V4L2_BUF_FLAG_TIMESTAMP_MASK) == V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC
                                  ? Instant(buffer.timestamp.tv_sec * 1s + buffer.timestamp.tv_usec * 1us)
                                  : Now();
        if (!Ask(VIDIOC_QBUF, &buffer))
            return std::nullopt;
        if (!damaged)
            return taken;
        if (Now() >= deadline)
            break;
    }
    errno = ETIMEDOUT;
    return std::nullopt;
}

// The lines "name = number" set the driver's controls of those names. The others are not for this driver.
bool V4l2Camera::Tune(const std::string& path) {
    const Fd file = Fd::Open(path, O_RDONLY);
    const auto text = file ? file.ReadToEnd() : std::nullopt;
    if (!text)
        return false;

    std::vector<v4l2_queryctrl> controls;
    for (v4l2_queryctrl control{.id = V4L2_CTRL_FLAG_NEXT_CTRL}; Ask(VIDIOC_QUERYCTRL, &control);
         control.id |= V4L2_CTRL_FLAG_NEXT_CTRL)
        controls.push_back(control);

    bool allTaken = true;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        const auto value = equals == std::string::npos ? std::nullopt : ParseInt(line.substr(equals + 1));
        for (const v4l2_queryctrl& control : controls)
            if (value && EqualsIgnoreCase(Trim(line.substr(0, equals)), TextFrom(BytesOf(control.name))))
                allTaken &= SetControl(control.id, *value);
    }
    return allTaken;
}

}  // namespace

std::unique_ptr<Camera> Camera::Open(const CameraSetup& setup) {
    auto camera = std::make_unique<V4l2Camera>();
    return camera->Start(setup) ? std::move(camera) : nullptr;
}

}  // namespace board
