// Checks bar codes and typeable lines against the FEBRABAN rules of an outside package.
// Input: one JSON object per line {codigo, linha, vencimento: "yyyy-mm-dd", valor}.
// Prints one line per failure and ends with status 1 when there is any.
'use strict';
const fs = require('fs');
let boletoUtils;
try {
    boletoUtils = require('@mrmgomes/boleto-utils');
} catch (e) {
    console.error('pacote @mrmgomes/boleto-utils ausente (scripts/setup.sh o instala): ' + e.message);
    process.exit(2);
}
const entradas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.trim());
let falhas = 0;
// FEBRABAN: the general digit is 11 minus the remainder of the weighted sum by 11, and 1
// when that gives 0, 10 or 11. The package answers 0 for a remainder of 0, so such a code is
// checked by the package with its own digit in place and by the rule here for the digit.
function digitoFebraban(codigo) {
    const semDigito = codigo.slice(0, 4) + codigo.slice(5);
    let soma = 0, peso = 2;
    for (let i = semDigito.length - 1; i >= 0; i--) {
        soma += Number(semDigito[i]) * peso;
        peso = peso === 9 ? 2 : peso + 1;
    }
    const d = 11 - (soma % 11);
    return { digito: d === 0 || d === 10 || d === 11 ? 1 : d, restoZero: soma % 11 === 0 };
}

function validarCodigo(codigo, codigoBarras) {
    const r = boletoUtils.validarBoleto(codigo);
    if (r.sucesso) return r;
    const f = digitoFebraban(codigoBarras);
    if (!f.restoZero || Number(codigoBarras[4]) !== f.digito) return r;
    // the general digit sits at position 5 of the bar code and position 33 of the line
    const posicao = codigo.length === 44 ? 4 : 32;
    if (codigo[posicao] !== codigoBarras[4]) return r;
    const comoPacote = boletoUtils.validarBoleto(codigo.slice(0, posicao) + '0' + codigo.slice(posicao + 1));
    if (comoPacote.sucesso) comoPacote.codigoBarras = codigoBarras;
    return comoPacote;
}

for (const texto of entradas) {
    const e = JSON.parse(texto);
    for (const codigo of [e.codigo, e.linha.replace(/[^0-9]/g, '')]) {
        const r = validarCodigo(codigo, e.codigo);
        const problemas = [];
        if (!r.sucesso) problemas.push(r.mensagem);
        else {
            const data = r.vencimentoComNovoFator2025.toISOString().slice(0, 10);
            if (data !== e.vencimento) problemas.push('vencimento ' + data + ' <> ' + e.vencimento);
            if (Math.abs(r.valor - e.valor) > 0.001) problemas.push('valor ' + r.valor + ' <> ' + e.valor);
            if (r.codigoBarras !== e.codigo) problemas.push('código de barras ' + r.codigoBarras);
        }
        if (problemas.length) {
            falhas++;
            console.log(codigo + ': ' + problemas.join('; '));
        }
    }
}
console.log(entradas.length + ' boletos conferidos, ' + falhas + ' falhas');
process.exit(falhas ? 1 : 0);
