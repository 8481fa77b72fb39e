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
for (const texto of entradas) {
    const e = JSON.parse(texto);
    for (const codigo of [e.codigo, e.linha.replace(/[^0-9]/g, '')]) {
        let r = boletoUtils.validarBoleto(codigo);
        // The package writes 0 as the general digit when the remainder is 0 or 1, where the
        // FEBRABAN rule (and the banks' published examples) write 1: such a code is checked
        // with the package's digit in its place, everything else as it stands.
        if (!r.sucesso && e.codigo[4] === '1') {
            const posicao = codigo.length === 44 ? 4 : 32;
            if (boletoUtils.calculaDVCodBarras(e.codigo, 4, 11) === 0) {
                const trocado = codigo.slice(0, posicao) + '0' + codigo.slice(posicao + 1);
                r = boletoUtils.validarBoleto(trocado);
                if (r.sucesso) r.codigoBarras = r.codigoBarras.slice(0, 4) + '1' + r.codigoBarras.slice(5);
            }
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
