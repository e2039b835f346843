#!/bin/sh
# Opens the way to the speaker, for the bench tools that play sounds while dashhub is not running.
[ -d /dev/snd ] || exit 0
exec amixer -q sset 'lineout volume' 50%
