#!/bin/bash
# Builds the built-in sounds in clips/: the ring and the 98 voice clips of the
# spoken time. Needs espeak-ng and sox (with soxi). Same bytes on every run:
# no dither, no random sources.
#
# The speech of each voice clip sits at its start and the rest is silence, so
# a clip still says all of its words when the next one cuts in after the
# announcement's fixed spacing (hour 700 ms, minute 600 ms, address 1400 ms).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="$here/clips"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/*.wav

# The plain "cmn" voice of espeak-ng 1.51 reads many characters as English
# spellings of pinyin; this variant reads characters and pinyin as Mandarin.
voice=cmn-latn-pinyin
lead=0.02

calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# speak NAME TEXT SPEED MAX_SPEECH TAIL LO HI RATE CHANNELS BITS
# Speaks TEXT, squeezes the speech into MAX_SPEECH seconds, then pads it with
# TAIL seconds of silence, kept within LO..HI (LO = HI for a fixed length).
speak() {
  local name=$1 text=$2 speed=$3 max_speech=$4 tail=$5 lo=$6 hi=$7 rate=$8 channels=$9 bits=${10}
  espeak-ng -v "$voice" -s "$speed" -w "$work/raw.wav" "$text"
  sox -D "$work/raw.wav" "$work/speech.wav" \
    silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
  local length target samples squeeze=()
  length=$(soxi -D "$work/speech.wav")
  if [[ $(calc "$length > $max_speech") == 1.000000 ]]; then
    squeeze=(tempo -s "$(calc "$length / $max_speech")")
    length=$max_speech
  fi
  target=$(calc "$lead + $length + $tail")
  target=$(calc "$target < $lo ? $lo : ($target > $hi ? $hi : $target)")
  # An even count keeps 8-bit mono data free of a RIFF pad byte.
  samples=$(calc "2 * int($target * $rate / 2 + 0.5)")
  samples=${samples%.*}
  sox -D "$work/speech.wav" -b 32 "$work/shaped.wav" \
    "${squeeze[@]}" rate -v "$rate" gain -n -1 channels "$channels" pad "$lead" "$hi"
  sox -D "$work/shaped.wav" -b "$bits" "$out/$name.wav" trim 0 "${samples}s"
}

digit() {
  local digits=(零 一 二 三 四 五 六 七 八 九)
  echo "${digits[$1]}"
}

# 0..59 in Chinese numerals: 10 is 十, 12 is 十二, 20 is 二十, 23 is 二十三.
numeral() {
  local n=$1 tens=$(($1 / 10)) ones=$(($1 % 10)) text=""
  if ((n < 10)); then
    digit "$n"
    return
  fi
  ((tens > 1)) && text=$(digit "$tens")
  text+="十"
  ((ones > 0)) && text+=$(digit "$ones")
  echo "$text"
}

# Hours as a clock says them: 零点, 两点, 十二点, 二十二点.
hour_text() {
  if (($1 == 2)); then echo "两点"; else echo "$(numeral "$1")点"; fi
}

# Minutes as a clock says them after the hour: 零五分, 十分, 三十二分.
minute_text() {
  if (($1 < 10)); then echo "零$(numeral "$1")分"; else echo "$(numeral "$1")分"; fi
}

make_ring() {
  # One strike: a bell partial set with the higher partials dying sooner.
  local pitch=$1 strike=$2 period=0.395 parts=() i=0
  for spec in "1 0.392 q 0.5" "2.32 0.25 l 0.25" "4.25 0.12 l 0.15" "6.63 0.07 l 0.09"; do
    read -r ratio life shape gain <<<"$spec"
    sox -D -n -r 44100 -c 1 -b 16 "$work/part$i.wav" \
      synth "$life" sine "$(calc "$pitch * $ratio")" fade t 0.003 fade "$shape" 0 "$life" "$life" \
      pad 0 "$(calc "$period - $life")"
    parts+=(-v "$gain" "$work/part$i.wav")
    i=$((i + 1))
  done
  sox -D -m "${parts[@]}" "$strike"
}

make_ring 1318.5 "$work/ding.wav"
make_ring 1046.5 "$work/dong.wav"
sox -D "$work/ding.wav" "$work/dong.wav" "$work/ding.wav" "$work/dong.wav" \
  "$work/ding.wav" "$work/dong.wav" -r 44100 -c 1 -b 16 "$out/ring.wav" \
  gain -n -3 trim 0 104517s

#     name                 text            speed speech tail  lo    hi    rate  ch bits
speak intro                "现在时间是"    230   0.90   0     0.99  0.99  44100 2  8
for hour in $(seq 0 23); do
  speak "$(printf hour_%02d "$hour")" "$(hour_text "$hour")" \
                                           240   0.66   0.3   0.685 0.985 22050 2  16
done
for minute in $(seq 1 59); do
  speak "$(printf minute_%02d "$minute")" "$(minute_text "$minute")" \
                                           250   0.57   0.2   0.635 0.985 22050 2  16
done

# Pinyin where the characters alone get a tone wrong (少 shao4, the neutral
# second syllables).
addresses=("shao4 ye5" "da4 ye5" "lao3 ye5" "jie3 jie5" "niang2 niang5" "公主" "皇上")
for i in "${!addresses[@]}"; do
  speak "address_$((i + 1))" "${addresses[$i]}" \
                                           160   1.30   1.2   1.805 2.825 24000 1  8
done

phrases=("您该吃药了" "您该起床了" "你快醒醒" "时间到了哦" "您该早朝了" "你别玩了" "你要快点哦")
for i in "${!phrases[@]}"; do
  if ((i == 4)); then
    speak phrase_5 "${phrases[$i]}"        110   3.00   0     4.37  4.37  24000 1  16
  else
    speak "phrase_$((i + 1))" "${phrases[$i]}" \
                                           170   2.20   0.35  1.585 2.415 24000 1  8
  fi
done

# name rate channels bits min_seconds max_seconds
expected() {
  case $1 in
    ring) echo 44100 1 16 2.36 2.38 ;;
    intro) echo 44100 2 8 0.985 0.995 ;;
    hour_*) echo 22050 2 16 0.68 0.99 ;;
    minute_*) echo 22050 2 16 0.63 0.99 ;;
    address_*) echo 24000 1 8 1.80 2.83 ;;
    phrase_5) echo 24000 1 16 4.365 4.375 ;;
    phrase_*) echo 24000 1 8 1.58 2.42 ;;
    *) return 1 ;;
  esac
}

bad=0
count=0
for file in "$out"/*.wav; do
  name=$(basename "$file" .wav)
  if ! read -r rate channels bits lo hi < <(expected "$name"); then
    echo "unexpected clip $file" >&2
    bad=1
    continue
  fi
  got="$(soxi -t "$file") $(soxi -r "$file") $(soxi -c "$file") $(soxi -b "$file")"
  length=$(soxi -D "$file")
  if [[ $got != "wav $rate $channels $bits" ]] ||
    [[ $(calc "$length >= $lo && $length <= $hi") != 1.000000 ]]; then
    echo "bad clip $name: type/rate/channels/bits $got, ${length}s; want $rate $channels $bits, $lo..$hi s" >&2
    bad=1
  fi
  count=$((count + 1))
done
if ((count != 99)); then
  echo "expected 99 clips, found $count" >&2
  bad=1
fi
((bad == 0)) || exit 1

for group in ring intro hour_ minute_ address_ phrase_; do
  for file in "$out/$group"*.wav; do echo "$(soxi -D "$file") $(stat -c %s "$file")"; done |
    awk -v group="${group%_}" 'NR == 1 || $1 < min { min = $1 } NR == 1 || $1 > max { max = $1 }
      { bytes += $2 } END { printf "%-8s %3d clips  %.3f..%.3f s  %8d bytes\n", group, NR, min, max, bytes }'
done
echo "total $(cat "$out"/*.wav | wc -c) bytes in $count clips"
