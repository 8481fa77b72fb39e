// What every layout declares to the CNAB engine, and the check of its bar codes.
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/BoletoUtil.h"
#include "collection/DescricoesDados.h"

namespace qelt::collection {

unsigned TVizeBancoClass::VariantesCNAB() const {
    return fpVariantesCNAB;
}

QString TVizeBancoClass::MensagemVarianteRecusada(TVarianteCNAB) const {
    return QStringLiteral("Não permitido para o layout deste banco.");
}

// The test is a bitwise and: with fpVariantesCNAB at 12 (vcRemessa400 and vcRetorno400), 12 & 4
// lets the remittance through while 12 & 1 is zero and throws. An or of several values passes as
// soon as one of them is declared.
void TVizeBancoClass::ExigirVariante(TVarianteCNAB variante) const {
    if (!(VariantesCNAB() & variante)) throw EVizeBoleto(MensagemVarianteRecusada(variante));
}

QList<const TDescricaoRegistro*> TVizeBancoClass::DescricoesRegistros() const {
    return DescricoesDados::Lista(fpPasta.isEmpty() ? u"febraban"_qs : fpPasta, u"Todas");
}

// The length goes first, since the later checks cut the code at fixed places. All refusals share
// one message form.
void TVizeBancoClass::ConferirCodigoBarras(const QString& CodigoBarras) {
    auto recusar = [&](const QString& motivo) {
        return EVizeBoleto(
            QStringLiteral("%1: código de barras inválido (%2): %3").arg(fpNome, motivo, CodigoBarras));
    };
    if (CodigoBarras.size() != 44 || OnlyNumber(CodigoBarras).size() != 44)
        throw recusar(QStringLiteral("deve ter 44 dígitos"));
    if (StrToIntDef(CodigoBarras.left(3), -1) != fpNumero) throw recusar(QStringLiteral("banco diferente"));
    // The fifth character is the check digit, so it is left out of the 43 from which the digit is
    // worked out again.
    if (DigitoGeralCodigoBarras(CodigoBarras.left(4) + CodigoBarras.mid(5)) != CodigoBarras.mid(4, 1))
        throw recusar(QStringLiteral("dígito geral"));
}

} // namespace qelt::collection
