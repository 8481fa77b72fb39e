#pragma once
#include "collection/BoletoTipos.h"
#include "collection/TipoOcorrencia.h"

#include <QString>

// The 710-position CNAB 400 detail, the message record, the free field and the code texts
// that C6 Bank and Pefisa share.
namespace qelt::collection {
class TVizeBancoClass;
class TVizeTitulo;
} // namespace qelt::collection

namespace qelt::collection::PlataformaC6 {

// What each bank writes in its own way into the shared detail.
struct TVariacao710 {
    QString empresa;                    // 18-29
    QString bancoCarteira;              // 83-85
    QString especie;                    // 148-149
    QString aceite;                     // 150
    QString cep;                        // 327-334
    QString mensagem;                   // 352-381
    qint64 multa = 0;                   // 383-384
    bool descontoComValor = true;       // 174-179 needs a discount value as well as the date
    bool parcialSoComDivergente = true; // 709-710 blank when divergent payments are refused
    bool limitesEmPercentual = true;    // 682-707 carry the percentages when 681 is "P"
};

// The interest per day written at 161-173.
double JurosDia(const TVizeTitulo& titulo);
// The detail, before the bank's upper-casing.
QString Detalhe710(TVizeBancoClass& banco, TVizeTitulo& titulo, const TVariacao710& variacao,
                   qint64 sequencia);
// The type 2 record of a message text (four blocks of 80), before upper-casing.
QString Mensagem400(const TVizeTitulo& titulo, const QString& texto, qint64 sequencia);
QString CodigoTipoPagamento(TTipo_Pagamento tipo);
// The 25-digit free field: beneficiary code (12), nosso número (10), carteira (2), emission.
QString CampoLivre(TVizeBancoClass& banco, TVizeTitulo& titulo);
// "P" when the last modulo 11 ended with remainder 1, else the digit.
QString DigitoFinal(TVizeBancoClass& banco);

// The description of a return code ("02-Entrada Confirmada"); empty when none.
QString DescricaoOcorrencia(int codigo);
// The motive text of the occurrence's group; empty when the group does not list it.
QString MotivoDoGrupo(TVizeTipoOcorrencia tipo, int codigo);
// The motive text of the list common to every occurrence; empty when it does not list it.
QString MotivoComum(int codigo);

} // namespace qelt::collection::PlataformaC6
