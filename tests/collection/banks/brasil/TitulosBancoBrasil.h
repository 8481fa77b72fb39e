#pragma once
// The titles of the Banco do Brasil reference files (see gerar_referencias.py, which
// builds the expected records from the same values by hand).
#include "collection/HarnessCNAB.h"

namespace qelt::test::boleto {

// Bank first, then the harness beneficiary; the bank numbers need a convênio.
inline void PrepararBoleto(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout,
                           const QString& convenio = QStringLiteral("7654321")) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Convenio = convenio;
}

inline TVizeTitulo& NovoTitulo(TVizeBoleto& boleto, const QString& carteira, const QString& nossoNumero) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.DataDocumento = QDate(2025, 3, 10);
    t.DataProcessamento = QDateTime(QDate(2025, 3, 10), QTime(10, 0));
    return t;
}

// The harness titles in carteira `carteira`, with what the Banco do Brasil files add: the
// first sent by e-mail, the third of species NP with a write-off on 14/06/2025.
inline void PreencherTitulosBB(TVizeBoleto& boleto, const QString& carteira = QStringLiteral("17")) {
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            if (i == 0) {
                t.Sacado.Email = QStringLiteral("jose@exemplo.com.br");
                t.CarteiraEnvio = tceBancoEmail;
            } else if (i == 2) {
                t.EspecieDoc = QStringLiteral("NP");
                t.DataBaixa = QDate(2025, 6, 14);
            }
        },
        [&carteira](TVizeTitulo& t, int) {
            t.SetCarteira(carteira);
            t.DataProcessamento = QDateTime(QDate(2025, 3, 10), QTime(10, 0));
        });
}

} // namespace qelt::test::boleto
