#!/usr/bin/env bash
# A company whose files the system will not let anyone change, as ./run meets it on the checked build. An
# immutable lock file could be opened only for reading, and a lock for reading is shared with every other
# host; a folder that takes no new file saves nothing. Only the kernel's immutable flag stops an
# administrator, so this needs root on a file system that has the flag.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
data=$folder/data
trap 'chattr -R -i "$folder" 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
    echo "$1"
    cat "$folder/out" "$folder/err"
    exit 1
}
play() {
    printf "$1" >"$folder/steps"
    KV_PRESET=checked "$root/run" --data "$data" --replay "$folder/steps" >"$folder/out" 2>"$folder/err"
}
skipped=77

play 'set 8428 卸売\n' || fail "The company could not be made:"
form=$(cat "$data/form_10_3.dat")
chattr +i "$data/company.lock" 2>/dev/null || { echo "The immutable flag cannot be set here."; exit $skipped; }

! play 'set 8428 小売\n' || fail "A host opened the company without a lock that it can write:"
grep -qF 'company.lock' "$folder/err" || fail "The refusal does not name the lock file:"
! grep -qF '別のプログラム' "$folder/err" || fail "The refusal blames another program:"
[[ $(cat "$data/form_10_3.dat") == "$form" ]] || fail "The form was written without the lock:"
chattr -i "$data/company.lock"

chattr +i "$data"
play "echo opened\nanswer yes\nopen 10_3\nprint $folder/page.pdf\necho again\nprint $folder/again.pdf\n" ||
    fail "A folder that cannot be written kept the host out:"
told=$(sed -n '1,/^echo\topened/p' "$folder/out")
grep -q "^message.*保存できません" <<<"$told" || fail "The folder that cannot be written was not told as the company opened:"
grep -qF "$(basename "$folder")" <<<"$told" || fail "The message does not name the folder:"

# The print settings cannot be kept there, and the print goes on with the template's.
[[ -s $folder/page.pdf && -s $folder/again.pdf ]] || fail "A print in a folder that cannot be written gave no page:"
! grep -q "^message.*印刷できません" "$folder/out" || fail "A print in a folder that cannot be written was refused:"
[[ $(grep -c "^message.*印刷の設定" "$folder/out") == 1 ]] || fail "That the print settings cannot be kept was not told once:"
grep -q "^message.*印刷の設定.*print-settings" "$folder/out" || fail "The message does not name the settings' folder:"

# Every open and every print writes a usage record, and each is refused; the user hears of it once.
[[ $(grep -c "^message.*利用記録を書き込めません" "$folder/out") == 1 ]] ||
    fail "That the usage record cannot be written was not told once:"
