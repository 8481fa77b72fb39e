#pragma once
#include "collection/BancoClass.h"

// The 710-position CNAB 400 detail, the message record, the free field and the code texts
// that C6 Bank and Pefisa share.
namespace qelt::collection::PlataformaC6 {

// What each bank writes in its own way into the shared detail.
struct TVariacao710 {
    QString empresa;                    // 18-29
    QString bancoCarteira;              // 83-85
    QString aceite;                     // 150
    QString mensagem;                   // 352-381
    qint64 multa = 0;                   // 383-384
    bool descontoComValor = true;       // 174-179 needs a discount value as well as the date
    bool parcialSoComDivergente = true; // 709-710 blank when divergent payments are refused
    bool limitesEmPercentual = true;    // 682-707 carry the percentages when 681 is "P"
};

// The detail, before the bank's upper-casing.
QString Detalhe710(TVizeBancoClass& banco, TVizeTitulo& titulo, const TVariacao710& variacao,
                   qint64 sequencia);
// The type 2 record of a message text (four blocks of 80), before upper-casing.
QString Mensagem400(const TVizeTitulo& titulo, const QString& texto, qint64 sequencia);
QString CodigoTipoPagamento(TTipo_Pagamento tipo);
// The motive text of the occurrence's group, else of the list common to every occurrence;
// empty when neither lists it.
QString Motivo(TVizeTipoOcorrencia tipo, int codigo);

} // namespace qelt::collection::PlataformaC6

namespace qelt::collection {

// A bank of the platform: the 25-digit free field (beneficiary code 12, nosso número 10,
// carteira 2, emission) and "P" as the digit of a modulo 11 that ends with remainder 1.
class TVizeBancoPlataformaC6 : public TVizeBancoClass {
public:
    using TVizeBancoClass::TVizeBancoClass;
    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
};

} // namespace qelt::collection
