// Checks bar codes and typeable lines against the FEBRABAN rules of an outside package.
// Input: one JSON object per line {codigo, linha (may be empty), vencimento: "yyyy-mm-dd", valor}.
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
// The remainder of the general check digit's modulo 11 (weights 2 to 9 from the right) over
// the 43 digits of a bar code without its digit.
function restoGeral(codigo) {
    const base = codigo.slice(0, 4) + codigo.slice(5);
    let soma = 0;
    let peso = 2;
    for (let i = base.length - 1; i >= 0; i--) {
        soma += Number(base[i]) * peso;
        peso = peso === 9 ? 2 : peso + 1;
    }
    return soma % 11;
}

// The package gives the general digit 0 where FEBRABAN's rule gives 1 (remainders 0 and 1).
// A bar code with that digit is checked again with the package's digit in its place, so the
// rest of it (due date, value, field digits) is still checked by the package.
function validar(codigo) {
    const r = boletoUtils.validarBoleto(codigo);
    if (r.sucesso) return r;
    const barras = codigo.length === 44;
    const geral = barras ? codigo.slice(0, 44) : null;
    const codigoBarras = barras
        ? codigo
        : codigo.slice(0, 4) + codigo[32] + codigo.slice(33, 47) + codigo.slice(4, 9) + codigo.slice(10, 20) +
              codigo.slice(21, 31);
    if (codigoBarras[4] !== '1' || restoGeral(codigoBarras) > 1) return r;
    const trocado = barras ? geral.slice(0, 4) + '0' + geral.slice(5) : codigo.slice(0, 32) + '0' + codigo.slice(33);
    const r2 = boletoUtils.validarBoleto(trocado);
    if (r2.sucesso) r2.codigoBarras = codigoBarras;
    return r2;
}

const entradas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.trim());
let falhas = 0;
for (const texto of entradas) {
    const e = JSON.parse(texto);
    const codigos = [e.codigo];
    if (e.linha) codigos.push(e.linha.replace(/[^0-9]/g, ''));
    for (const codigo of codigos) {
        const r = validar(codigo);
        const problemas = [];
        if (!r.sucesso) problemas.push(r.mensagem);
        else {
            // a title without due date carries factor 0000, which has no date to compare
            const semFator = e.codigo.slice(5, 9) === '0000';
            // the factor restarted on 22/02/2025: the same factor names a date of either cycle, and
            // the published examples before the restart are in the first
            const datas = semFator ? [] : [r.vencimentoComNovoFator2025, r.vencimento].map(
                (d) => d.toISOString().slice(0, 10));
            if (!semFator && !datas.includes(e.vencimento))
                problemas.push('vencimento ' + datas.join(' ou ') + ' <> ' + e.vencimento);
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
