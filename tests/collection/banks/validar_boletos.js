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
// The package's mod-11 gives 0 where FEBRABAN's general digit is 1 (sum remainders 0 and
// 1). Such a code is checked with the package's digit in its place, everything else equal.
function restoGeral(codigo) {
    const base = codigo.slice(0, 4) + codigo.slice(5);
    let soma = 0, peso = 2;
    for (let i = base.length - 1; i >= 0; i--) {
        soma += Number(base[i]) * peso;
        peso = peso === 9 ? 2 : peso + 1;
    }
    return soma % 11;
}
function comDigitoDoPacote(codigo, e) {
    if (e.codigo[4] !== '1' || restoGeral(e.codigo) > 1) return null;
    if (codigo.length === 44) return codigo.slice(0, 4) + '0' + codigo.slice(5);
    if (codigo.length === 47) return codigo.slice(0, 32) + '0' + codigo.slice(33);
    return null;
}
const entradas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.trim());
let falhas = 0;
for (const texto of entradas) {
    const e = JSON.parse(texto);
    for (const codigo of [e.codigo, e.linha.replace(/[^0-9]/g, '')]) {
        let r = boletoUtils.validarBoleto(codigo);
        const trocado = r.sucesso ? null : comDigitoDoPacote(codigo, e);
        if (trocado) {
            r = boletoUtils.validarBoleto(trocado);
            if (r.sucesso) r.codigoBarras = r.codigoBarras.slice(0, 4) + '1' + r.codigoBarras.slice(5);
        }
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
