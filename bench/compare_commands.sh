#!/bin/bash
# Runs every card command and import of kvcard over a generated card file and records,
# per case, the exit status, standard output and error, and the bytes of every file the
# program directory holds afterwards (the card files, the daily copies, the settings).
# Two runs of the same cases, by two builds, compare with diff -r:
#
#     bench/compare_commands.sh OLD/kvcard /tmp/x/before 100000
#     bench/compare_commands.sh build/src/cli/kvcard /tmp/x/after 100000
#     diff -r /tmp/x/before/results /tmp/x/after/results
#
# Run both on the same day: the daily copy's name holds the day of the month.
set -euo pipefail

kvcard=$(realpath "$1")
out=$2
count=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../tests/data" && pwd)

rm -rf "$out"
mkdir -p "$out/results" "$out/games"
python3 "$here/make_game_files.py" "$out/games"
games=$out/games

# The program directory every case starts from: both card files with the generated
# cards, no daily copy yet.
base=$out/base
"$kvcard" --home "$base" list > /dev/null
"$kvcard" --home "$base" --game IGO list > /dev/null
python3 "$here/make_card_file.py" "$base/KVSYOGI.csv" "$count"
python3 "$here/make_card_file.py" "$base/KVIGO.csv" "$count"
day=$(date +%-d)
mid=$((count / 2 + 1))
last=$((count + 1))

# run NAME SETUP ARGS...: SETUP is a shell command run in the fresh program directory
# first (":" for none).
run() {
    local name=$1 setup=$2
    shift 2
    local home=$out/home
    rm -rf "$home"
    cp -a "$base" "$home"
    (cd "$home" && eval "$setup")
    local r=$out/results/$name
    mkdir -p "$r"
    set +e
    (cd "$out" && "$kvcard" --home "$home" "$@") > "$r/stdout" 2> "$r/stderr"
    echo $? > "$r/status"
    set -e
    # The program directory's path is the run's own; messages name it.
    sed -i "s#$out#OUT#g" "$r/stdout" "$r/stderr"
    (cd "$home" && find . -type f ! -name '*.lock' | sort | xargs sha256sum) > "$r/files"
}

run list-all : list --filter 全て
run list-attention : list
run list-category : list --filter 友人
run list-others : list --filter その他
run list-unknown : list --filter 無い分類
run list-same-copy "cp KVSYOGI.csv bak/KVSYOGI$day.csv" list --filter 全て
run list-old-copy "head -c 1000 KVSYOGI.csv > bak/KVSYOGI$day.csv" list --filter 全て
run search-last : search 第000001期
run search-latin-case : search "move 5"
run search-fullwidth-case : search ＫＩＦ
run search-none : search 見つからない
run search-every : search ""
run show-first : show 2
run show-mid : show "$mid"
run show-last : show "$last"
run show-header : show 1
run show-none : show $((count + 2))
run show-usage : show x
run add-mid : add --title "第050000期 名人戦 第X局" --date "2024/01/01 10:00" --category 研究
run add-first : add --title "第999999期" --date "2024/01/01 10:00"
run add-last : add --title "あ" --date "2024/01/01 10:00"
run add-fields : add --field 5=7 --field 12=7g7f --comment "一行目
二行目" --title "第050000期 名人戦" --date "2024/02/02 10:00"
run add-not-cp932 : add --title "😀" --date "2024/01/01 10:00"
run delete-first : delete 2
run delete-mid : delete "$mid"
run delete-last : delete "$last"
run delete-header : delete 1
run delete-none : delete $((count + 2))
run import-kif-long : import "$games/long.kif"
run import-kif-cp932 : import --category 研究 "$data/kif_game_cp932.kif"
run import-kif-utf8-dry : import --dry-run "$data/kif_game_utf8.kif" "$data/kif_game_bom.kifu"
run import-kif-binary : import "$data/kif_binary.kif"
run import-sgf-collection : --game IGO import "$games/collection.sgf"
run import-sgf-dry : --game IGO import --dry-run "$games/collection.sgf" "$data/sgf_header_cp932.sgf"
run import-ugi : --game IGO import "$data/ugi_unpadded.ugi"
run replay-mid : replay "$mid" --moves 1
run replay-first : replay 2
echo "results in $out/results"
