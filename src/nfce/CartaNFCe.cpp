#include "nfce/CartaNFCe.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "nfe/EventosNFe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

TServicoCartaNFCe::TServicoCartaNFCe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp)
    : sessao_(std::move(sessao)), comp_(comp) {}

QString TServicoCartaNFCe::SqlCartas() {
    return QStringLiteral("select * from NFCE_CARTA\nwhere\nFK_NFCE=:ID\nOrder by sequencia desc");
}

int TServicoCartaNFCe::GravaCarta(int codigoNFCe, const QString& correcao, const QDate& dia) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    const QVariant empresa =
        data::ExecScalar(banco, "SELECT FKEMPRESA FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigoNFCe}});
    if (!empresa.isValid() || empresa.isNull()) throw Exception(QStringLiteral("NFC-e não localizada!"));
    const int sequencia =
        data::ExecScalar(banco, "SELECT COALESCE(MAX(SEQUENCIA), 0) + 1 FROM NFCE_CARTA WHERE FK_NFCE = :N",
                         {{"N", codigoNFCe}})
            .toInt();
    dfe::InsereCartaNFCe(banco, codigoNFCe, sequencia, empresa.toInt(), dia, correcao);
    guarda.Commit();
    return sequencia;
}

void TServicoCartaNFCe::EnviaCarta(int codigoNFCe, int sequencia) {
    data::TConnection& banco = sessao_.Banco();
    const QString chave =
        data::ExecScalar(banco, "SELECT CHAVE FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigoNFCe}})
            .toString();
    const QVariant correcao =
        data::ExecScalar(banco, "SELECT CORRECAO FROM NFCE_CARTA WHERE FK_NFCE = :N AND SEQUENCIA = :S",
                         {{"N", codigoNFCe}, {"S", sequencia}});
    if (chave.isEmpty() || !correcao.isValid() || correcao.isNull())
        throw Exception(QStringLiteral("Carta de correção não localizada!"));
    // The NF-e list's letter step: same event, same company CNPJ rule.
    nfe::TServicoEventosNFe(sessao_, comp_).EnviaCarta(chave, sequencia, correcao.toString());
}

int TServicoCartaNFCe::Corrige(int codigoNFCe, const QString& correcao, const QDate& dia) {
    const int sequencia = GravaCarta(codigoNFCe, correcao, dia);
    EnviaCarta(codigoNFCe, sequencia);
    return sequencia;
}

} // namespace qelt::nfce
