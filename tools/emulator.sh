# Some kernels, mostly in virtual machines, run no 32-bit programs. There Wine's 32-bit side runs under
# QEMU, beside the 64-bit server: several times slower, but otherwise the same. Sourced by setup.sh.

runs_32_bit_programs() { /lib/ld-linux.so.2 --version &>/dev/null; }

use_emulator() {
    local home=$root/build/emulator
    mkdir -p "$home"
    (
        flock 7
        [[ -x $home/qemu-i386 ]] || fetch_qemu "$home"
        [[ $home/bin/wine -nt /var/lib/dpkg/info/wine32:i386.list ]] || wrap_loader "$home"
    ) 7>"$home/lock" >&2
    export PATH=$home/bin:$PATH
}

# Debian 12's QEMU gives all threads one segment table, which crashes Wine. Debian 13's is a static
# program, so it is only unpacked into the build folder, from the mirror that apt already uses.
fetch_qemu() (
    local home=$1 mirror apt
    say "This kernel runs no 32-bit programs; unpacking qemu-user into $home."
    mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Release: bookworm' | sed -n 1p)
    mkdir -p "$home/apt/lists/partial"
    cd "$home/apt"
    echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" >sources.list
    apt=(apt-get -qq -o Dir::Etc::SourceList="$PWD/sources.list" -o Dir::Etc::SourceParts=-
         -o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD" -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update
    "${apt[@]}" download qemu-user/trixie
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x ./usr/bin/qemu-i386
    mv usr/bin/qemu-i386 "$home/"
    rm -r "$home/apt"
)

# Wine starts each program through the "wine-preloader" beside its loader, so a copy of the loader in a
# folder of ours is all it takes; nothing is registered with the kernel.
wrap_loader() {
    local home=$1 loader=$1/lib/wine/wine
    mkdir -p "$home/bin" "$home/lib/wine"
    cp /usr/lib/wine/wine "$loader"
    ln -sfn /usr/lib/wine/wineserver "$home/lib/wine/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$home/lib/i386-linux-gnu"
    ln -sfn /usr/share "$home/share"
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$home/qemu-i386" >"$loader-preloader"
    printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "%s" "%s" "$@"\n' "$home/qemu-i386" "$loader" >"$home/bin/wine"
    chmod +x "$loader-preloader" "$home/bin/wine"
}
