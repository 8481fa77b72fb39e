/*
 * Queues a WhatsApp message about one note and records the sending on the note itself. Envia
 * checks the number before opening the transaction, then reads the names, builds the text through
 * Mensagem and makes both writes ahead of a single commit. An exception at any step leaves that
 * commit unreached.
 */
#include "nfe/WhatsNFe.h"

#include "core/ServicoConsultas.h"
#include "dfe/LinhasNFe.h"
#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

void TServicoWhatsNFe::ValidaNumero(const QString& numero) {
    // The length counts every character, digit or not: 9 are refused and 10 pass.
    if (numero.length() <= 9) throw Exception(QStringLiteral("Numero de Celular Inválido!"));
}

QString TServicoWhatsNFe::Mensagem(const QString& razaoEmpresa, const QString& razaoCliente,
                                   const QString& numeroNota) {
    return QStringLiteral("*NFe*\r\n\r\n*Emitente:* ") + razaoEmpresa + QStringLiteral("\r\n") +
           QStringLiteral("*Cliente:* ") + razaoCliente + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
           QStringLiteral("Conforme solicitado, segue NFe de Número:") + numeroNota;
}

void TServicoWhatsNFe::Envia(int codigo, const QString& numero, const QString& pdf, const QString& xml) {
    ValidaNumero(numero);
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::TQuery q(&banco);
    // The left joins keep the note's row when its company or customer is missing, so an empty
    // result means only that the note does not exist.
    q.SetSQL(QStringLiteral("SELECT N.NUMERO, E.RAZAO AS EMITENTE, C.RAZAO AS CLIENTE FROM NFE_MASTER N "
                            "LEFT JOIN EMPRESA E ON E.CODIGO = N.FKEMPRESA LEFT JOIN PESSOA C ON C.CODIGO = "
                            "N.ID_CLIENTE WHERE N.CODIGO = :C"));
    q.ParamByName(QStringLiteral("C")).Value = codigo;
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Nenhuma NFe Selecionada."));
    const QString texto = Mensagem(q.FieldByName(QStringLiteral("EMITENTE")).AsString(),
                                   q.FieldByName(QStringLiteral("CLIENTE")).AsString(),
                                   q.FieldByName(QStringLiteral("NUMERO")).AsString());
    dfe::GravaEnvioWhatsNFe(banco, codigo, pdf, numero, xml);
    const int chave =
        data::ProximaChave(banco, QStringLiteral("GEN_MENSAGEM_ZAP_ID"), QStringLiteral("MENSAGEM_ZAP"));
    // The fields are filled by position, the last four staying empty; the XML path goes to the
    // note's record but not into the message.
    core::InsereMensagemZap(sessao_, chave, core::TMensagemZap{pdf, numero, texto, {}, {}, {}, {}});
    guarda.Commit();
}

} // namespace qelt::nfe
