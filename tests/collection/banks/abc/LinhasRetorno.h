#pragma once
// Return lines built in a test from the positions a layout reads, and the harness setup of
// the banks on the ABC Brasil and C6 platforms.
#include "collection/HarnessCNAB.h"

#include <initializer_list>
#include <utility>

namespace qelt::test::boleto {

// A record of the width with each text at its 1-based position, blanks elsewhere.
inline QString LinhaRetorno(int largura, std::initializer_list<std::pair<int, QString>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, texto.size(), texto);
    return linha.left(largura);
}

// The bank, the layout and the harness beneficiary.
inline void PrepararBanco(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
}

// The harness titles in the carteira.
inline void PreencherTitulosCarteira(TVizeBoleto& boleto, const QString& carteira,
                                     const TAjusteTitulo& ajustar = {}) {
    PreencherTitulosPadrao(boleto, ajustar, [&carteira](TVizeTitulo& t, int) { t.SetCarteira(carteira); });
}

inline QStringList LinhasDaRemessa(TVizeBoleto& boleto, int numero = 1) {
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(numero);
}

inline QString MensagemDe(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nenhum erro)");
}

} // namespace qelt::test::boleto
