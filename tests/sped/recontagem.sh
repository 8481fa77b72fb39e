#!/bin/bash
# Recounts every EFD file the sped tests left in the folder given: lines per register
# against the 9900 entries, each X990 against its block's lines, 9999 against the file's
# lines; every line between "|" and "|" and ended by CR LF; bytes valid Windows-1252.
# With a block order (such as 0ACDFIMP19), each block is also one run of lines, in that order.
set -u
pasta=${1:?pasta dos arquivos}
ordem=${2:-}
shopt -s nullglob
arquivos=("$pasta"/*.txt)
if [ ${#arquivos[@]} -eq 0 ]; then
    echo "nenhum arquivo em $pasta"
    exit 1
fi
falhou=0
for f in "${arquivos[@]}"; do
    if ! iconv -f WINDOWS-1252 -t UTF-8 "$f" >/dev/null; then
        echo "$f: bytes fora do Windows-1252"
        falhou=1
    fi
    if [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' \n')" != "0d0a" ]; then
        echo "$f: a última linha não termina em CR LF"
        falhou=1
    fi
    LC_ALL=C awk -F'|' -v arq="$f" -v ordem="$ordem" '
        function erro(m) { print arq ": " m; ruim = 1 }
        ordem != "" {
            b = substr($2, 1, 1)
            if (b != atual) {
                if (index(ordem, b) == 0) erro("linha " NR ": bloco " b " fora da ordem " ordem)
                else if (b in visto || index(ordem, b) < index(ordem, atual)) erro("linha " NR ": bloco " b " fora de ordem")
                visto[b] = 1
                atual = b
            }
        }
        {
            if (substr($0, length($0), 1) != "\r") erro("linha " NR " sem CR LF")
            sub(/\r$/, "")
            if (substr($0, 1, 1) != "|" || substr($0, length($0), 1) != "|") erro("linha " NR " fora de | ... |")
            reg = $2
            linhas[reg]++
            bloco[substr(reg, 1, 1)]++
            if (reg == "9900") lista[$3] = $4
            else if (reg ~ /990$/) fecha[substr(reg, 1, 1)] = $3
            else if (reg == "9999") total = $3
        }
        END {
            for (r in linhas) if (lista[r] != linhas[r]) erro(r ": " linhas[r] " linhas, 9900 diz " lista[r])
            for (r in lista) if (!(r in linhas)) erro(r ": na 9900 sem linhas")
            for (b in bloco) if (fecha[b] != bloco[b]) erro("bloco " b ": " bloco[b] " linhas, " b "990 diz " fecha[b])
            if (total != NR) erro(NR " linhas, 9999 diz " total)
            exit ruim
        }' "$f" || falhou=1
done
[ $falhou -eq 0 ] && echo "${#arquivos[@]} arquivos conferidos"
exit $falhou
