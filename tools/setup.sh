# Set-up shared by ./run, ./test and the tools: packages, the build, and the project's own Wine prefix.
# Sourced by bash. Everything it says goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/emulator.sh"

packages=(g++-mingw-w64-i686-posix cmake ninja-build googletest clang-format
          wine wine32:i386 fonts-wine fonts-ipafont-gothic fonts-ipafont-mincho locales
          xvfb xauth xdotool imagemagick poppler-utils poppler-data ghostscript procps)

say() { echo "$*" >&2; }
die() { say "$*"; exit 1; }

install_packages() {
    install_missing "${packages[@]}"
    runs_32_bit_programs || install_missing wine64
}

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    say "Installing: ${missing[*]}"
    {
        "${sudo[@]}" dpkg --add-architecture i386
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    } >&2 </dev/null
}

# use_preset release|checked: sets $build and $bin.
use_preset() {
    preset=$1
    build=$root/build
    [[ $preset == release ]] || build+=/$preset
    bin=$build/bin
    mkdir -p "$build"
}

# build_preset [TARGET...]
build_preset() (
    cd "$root"
    flock 9
    if [[ ! -f $build/build.ninja ]]; then
        say "Building ($preset) ..."
        cmake --preset "$preset" --log-level=WARNING
    fi
    # A build that finds nothing to do says nothing.
    cmake --build --preset "$preset" ${1:+--target "$@"} |
        { grep --line-buffered -v -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' \
            -e '^ninja: no work to do\.$' || true; }
) 9>"$build/build.lock" >&2 </dev/null

# Gives Wine a screen that nobody sees.
start_xvfb() {
    local pipe number
    pipe=$(mktemp -u)
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${KV_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$pipe" &>/dev/null </dev/null &
    xvfb=$!
    read -r number <"$pipe" || die "Xvfb did not start."
    rm "$pipe"
    export DISPLAY=:$number
}

# Starts the prefix of the current preset, making it first if need be, with the DLLs registered.
# Several commands can share the prefix; the last one to leave stops it.
start_wine() {
    export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=${KV_WINEDEBUG:--all}
    # Without the debugger a crash ends the program instead of waiting in a dialog.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
    exec 8>"$build/wine-users.lock" 9>"$build/wine-setup.lock"
    trap stop_wine EXIT
    trap 'exit 130' INT TERM HUP
    flock 9
    flock --shared 8
    runs_32_bit_programs || use_emulator
    use_japanese_locale
    boot_prefix 8>&- 9>&- </dev/null &>"$build/wine-setup.log" ||
        die "Wine could not be set up; see $build/wine-setup.log."
    flock --unlock 9
}

# Wine takes code page 932 and the encoding of file names from the locale.
use_japanese_locale() {
    if [[ ! -f $build/locale/ja_JP.UTF-8/LC_CTYPE ]]; then
        mkdir -p "$build/locale"
        localedef -i ja_JP -f UTF-8 "$build/locale/ja_JP.UTF-8"
    fi
    # This shell cannot see the private locale, and would warn of it.
    { export LOCPATH=$build/locale LC_ALL=ja_JP.UTF-8; } 2>/dev/null
}

boot_prefix() {
    local stamp=$WINEPREFIX/registered server
    mkdir -p "$WINEPREFIX/drive_c"
    # A server that stays makes each program start in a twentieth of the time.
    if wineserver --persistent || [[ ! -f $stamp ]]; then
        wine wineboot || return
    fi
    # Wine reads a drive's label from its device, and says on standard error at each look at the volume
    # of Z: that the user may not read the device of /. The add-in asks only for the volume's flags.
    ln -sfn /dev/null "$WINEPREFIX/dosdevices/z::" || return
    [[ ! -f $stamp || -n $(find "$bin" -name 'Kv*' -newer "$stamp") ]] || return 0
    # Our screens have no window manager, for which Wine would wait two seconds at each window that closes.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f || return
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return
    for server in KvVelnir KvKit KvServices KvEngine; do
        [[ ! -f $bin/$server.dll ]] || wine regsvr32 /s "$(windows_path "$bin/$server.dll")" || return
    done
    [[ ! -f $bin/KvSetup.exe ]] || wine "$bin/KvSetup.exe" || return
    touch "$stamp"
}

# run_own COMMAND...: runs the command in a process group of its own, with the programs that it starts under
# Wine, and ends that group when this script is asked to end. Answers the command's status.
run_own() {
    local group status=0
    setsid "$@" <&0 &
    group=$!
    trap 'kill -TERM -- "-$group" 2>/dev/null; wait "$group"; exit 130' INT TERM HUP
    wait "$group" || status=$?
    trap 'exit 130' INT TERM HUP
    return "$status"
}

stop_wine() {
    if [[ ${WINEPREFIX:-} == "$build/wine" ]] && flock 9; then
        if flock --nonblock 8; then
            wineserver --kill || true
            wineserver --wait || true
        else
            end_own_desktop
        fi
    fi
    stop_xvfb
} 2>/dev/null

# While others go on with the prefix, the desktop's explorer that our programs started on our screen stays;
# when the screen goes, it would tell our standard error that the connection broke. So it ends first.
end_own_desktop() {
    local process words
    # Each test ends here, so the command lines are read without starting a program for each process.
    for process in /proc/[0-9]*; do
        mapfile -d '' words <"$process/cmdline" || continue
        [[ "${words[*]}" == 'C:\windows\system32\explorer.exe /desktop'* ]] || continue
        tr '\0' '\n' <"$process/environ" | grep -qxF "DISPLAY=$DISPLAY" || continue
        tr '\0' '\n' <"$process/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        kill -KILL "${process#/proc/}" || true
    done
} 2>/dev/null

stop_xvfb() {
    [[ -z ${xvfb:-} ]] || { kill "$xvfb" && wait "$xvfb"; } || true
}

windows_path() {
    local path
    path=$(realpath -m -- "$1")
    echo "Z:${path//\//\\}"
}
