#!/usr/bin/env bash
# Checks of what the install target installs and of the Debian package made
# from it. Each check is one ctest test:
#   installcheck.sh stage BUILD WORK      installs BUILD under /usr into WORK/stage
#   installcheck.sh desktop WORK          the desktop entry is valid and names what is installed
#   installcheck.sh metainfo WORK VERSION the AppStream metainfo is valid and names the release
#   installcheck.sh version WORK VERSION  the installed program answers --version on its own
#   installcheck.sh translations WORK     the installed program speaks the translations installed with it
#   installcheck.sh package BUILD WORK VERSION
#                                         scripts/package.sh packs exactly the installed files
#   installcheck.sh lintian WORK          lintian finds no error in the package
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app_id=org.example.pondaril

fail() { echo "FAIL: $*" >&2; exit 1; }

stage()
{
    local build=$1 work=$2
    rm -rf "$work/stage" && mkdir -p "$work"
    DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" \
        || { cat "$work/install.log"; fail "cmake --install failed"; }
    sort "$build/install_manifest.txt" >"$work/manifest.txt"
    echo "PASS: installed $(wc -l <"$work/manifest.txt") files under $work/stage/usr"
}

desktop_entry_value() { sed -n "s/^$2=//p" "$1"; }

desktop()
{
    local usr=$1/stage/usr entry
    entry=$usr/share/applications/$app_id.desktop
    [ -f "$entry" ] || fail "no desktop entry at $entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
    [ "$(desktop_entry_value "$entry" Categories)" = "Education;Science;" ] || fail "Categories are not Education;Science;"
    [ -x "$usr/bin/$(desktop_entry_value "$entry" Exec)" ] || fail "Exec names no installed program"
    local icon size
    icon=$(desktop_entry_value "$entry" Icon)
    [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
    for size in 16 22 24 32 48 64 128 256; do
        local png=$usr/share/icons/hicolor/${size}x$size/apps/$icon.png
        [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "no $size pixel icon at $png"
    done
    echo "PASS: the desktop entry is valid; its program and icons are installed"
}

metainfo()
{
    local usr=$1/stage/usr version=$2 file
    file=$usr/share/metainfo/$app_id.metainfo.xml
    appstreamcli validate --no-net "$file" || fail "appstreamcli refused $file"
    grep -q "<release version=\"$version\"" "$file" || fail "the metainfo names no release $version"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" || fail "the metainfo launches no $app_id.desktop"
    grep -q '<image>https\?://[^<]*</image>' "$file" || fail "the metainfo has no screenshot address"
    echo "PASS: the metainfo is valid and names release $version"
}

version()
{
    local usr=$1/stage/usr expected="pondaril $2" answer
    # A bare environment: the installed program finds its libraries as installed, not through the build tree.
    answer=$(env -i ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} "$usr/bin/pondaril" --version) \
        || fail "the installed program failed on --version"
    [ "$answer" = "$expected" ] || fail "the installed program answered \"$answer\", not \"$expected\""
    man -l "$usr/share/man/man1/pondaril.1.gz" 2>/dev/null | grep -q "pondaril $2" \
        || fail "the manual page does not name pondaril $2"
    echo "PASS: the installed program answers $answer"
}

# The first line of the help of the program at $1 under the locale $2.
usage_line() { env -i LANG="$2" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} "$1" --help | head -n 1; }

translations()
{
    local usr=$1/stage/usr language
    for language in de fr es; do
        [ -f "$usr/share/pondaril/translations/pondaril_$language.qm" ] || fail "no pondaril_$language.qm installed"
    done
    [ "$(usage_line "$usr/bin/pondaril" de_DE.UTF-8)" = "Aufruf: pondaril [Optionen]" ] \
        || fail "the installed program does not speak German"
    # The program reads the installed files, not only those built into it: a
    # copy whose German file is the French one speaks French under a German locale.
    local copy=$1/translations-copy
    rm -rf "$copy" && mkdir -p "$copy/bin" "$copy/share/pondaril"
    cp "$usr/bin/pondaril" "$copy/bin/" && cp -r "$usr/share/pondaril/translations" "$copy/share/pondaril/"
    cp "$copy/share/pondaril/translations/pondaril_fr.qm" "$copy/share/pondaril/translations/pondaril_de.qm"
    [ "$(usage_line "$copy/bin/pondaril" de_DE.UTF-8)" = "Utilisation : pondaril [options]" ] \
        || fail "the installed program does not load its translations from $usr/share/pondaril/translations"
    [ "$(usage_line "$usr/bin/pondaril" C)" = "Usage: pondaril [options]" ] || fail "the installed program's English changed"
    echo "PASS: the installed program loads German, French and Spanish from share/pondaril/translations"
}

control_field() { dpkg-deb -f "$1" "$2"; }

package()
{
    local build=$1 work=$2 version=$3 deb
    rm -rf "$work/dist"
    "$root/scripts/package.sh" "$build" "$work/dist" || fail "scripts/package.sh failed"
    deb=$work/dist/pondaril_$version-1_amd64.deb
    [ -f "$deb" ] || fail "no $deb; the output folder holds: $(ls "$work/dist")"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/packaged.txt"
    diff -u "$work/manifest.txt" "$work/packaged.txt" \
        || fail "the package's files (+) differ from what the install target installs (-)"
    [ "$(control_field "$deb" Version)" = "$version-1" ] || fail "the package's version is not $version-1"
    local depends field
    depends=$(control_field "$deb" Depends)
    for field in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libc6; do
        [[ ", $depends," == *", $field"[\ ,]* ]] || fail "Depends lacks $field: $depends"
    done
    [[ "$(control_field "$deb" Recommends)" == *qt6-translations-l10n* ]] \
        || fail "Recommends lacks qt6-translations-l10n, whose translations the dialogs take"
    for field in Maintainer Description Homepage Section; do
        [ -n "$(control_field "$deb" "$field")" ] || fail "the control field $field is empty"
    done
    # With no maintainer scripts and no configuration files, removing the package
    # removes every file it brought and nothing is left behind.
    local control
    control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vx '\./' | sort | tr '\n' ' ')
    [ "$control" = "./control ./md5sums " ] || fail "the package's control part holds more than control and md5sums: $control"
    echo "PASS: the package holds exactly the $(wc -l <"$work/packaged.txt") installed files; Depends: $depends"
}

lintian_check()
{
    local deb
    deb=$(ls "$1"/dist/*.deb) || fail "no package to check"
    lintian --fail-on error --display-info "$deb" || fail "lintian reports errors in $deb"
    echo "PASS: lintian reports no error in $(basename "$deb")"
}

check=$1; shift
case $check in
    stage | desktop | metainfo | version | translations | package) "$check" "$@" ;;
    lintian) lintian_check "$@" ;;
    *) fail "no check named $check" ;;
esac
