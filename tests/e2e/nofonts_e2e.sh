#!/usr/bin/env bash
# Start-up on a system without fonts: the program says so in one line of its
# own on standard error, names the package to install, and runs on.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: nofonts_e2e.sh PATH-TO-PONDARIL}

# A font configuration that lists no font folder.
cat >"$E2E_TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_TMP/font-cache</cachedir></fontconfig>
CONF

e2e_start_x
FONTCONFIG_FILE=$E2E_TMP/fonts.conf e2e_start_program "$program"
e2e_wait_main_window
e2e_program_alive || e2e_fail "the program ended"
ours=$(grep '^pondaril:' "$E2E_TMP/program.log")
[ "$ours" = "pondaril: no usable fonts; install fonts-liberation2" ] \
    || e2e_fail "the program's own lines on standard error were: ${ours:-none}"
echo "PASS: without fonts the program says so in one line and runs on"
