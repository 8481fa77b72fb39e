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
// The remainder by 11 of the 43 digits, weights 2 to 9 from the right.
function somaMod11(digitos) {
    let soma = 0, peso = 2;
    for (let i = digitos.length - 1; i >= 0; i--) {
        soma += parseInt(digitos.charAt(i)) * peso;
        peso = peso === 9 ? 2 : peso + 1;
    }
    return soma % 11;
}
for (const texto of entradas) {
    const e = JSON.parse(texto);
    // FEBRABAN gives the general digit 1 when the remainder is 0 or 1; the package gives 0
    // there. Such a code is checked with the package's digit in its place, the rest as is.
    const geral = e.codigo.substr(0, 4) + e.codigo.substr(5);
    const desvio = e.codigo.charAt(4) === '1' && boletoUtils.calculaMod11(geral) === 0 && geral.length === 43 &&
                   [0, 1].includes(somaMod11(geral));
    const linha = e.linha.replace(/[^0-9]/g, '');
    const codigos = desvio ? [e.codigo.substr(0, 4) + '0' + e.codigo.substr(5), linha.substr(0, 32) + '0' + linha.substr(33)]
                           : [e.codigo, linha];
    for (const codigo of codigos) {
        const r = boletoUtils.validarBoleto(codigo);
        const problemas = [];
        if (!r.sucesso) problemas.push(r.mensagem);
        else {
            const data = r.vencimentoComNovoFator2025.toISOString().slice(0, 10);
            if (data !== e.vencimento) problemas.push('vencimento ' + data + ' <> ' + e.vencimento);
            if (Math.abs(r.valor - e.valor) > 0.001) problemas.push('valor ' + r.valor + ' <> ' + e.valor);
            if (r.codigoBarras !== codigos[0]) problemas.push('código de barras ' + r.codigoBarras);
        }
        if (problemas.length) {
            falhas++;
            console.log(codigo + ': ' + problemas.join('; '));
        }
    }
}
console.log(entradas.length + ' boletos conferidos, ' + falhas + ' falhas');
process.exit(falhas ? 1 : 0);
