#!/bin/sh
# Makes the card answer a write, which is how its controller learns whether it can.
probe=/mnt/mmc/.write_check.$$
echo ok >"$probe" && sync
rm -f "$probe"
sync
