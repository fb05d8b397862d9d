#!/usr/bin/env bash
# The former name of desktop_session.sh, kept for the tests that still call
# it: runs a command on a desktop of its own (see desktop_session.sh).
exec "$(dirname "$0")/desktop_session.sh" "$@"
