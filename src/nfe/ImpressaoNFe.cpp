/*
 * Prepares what the caller needs to preview, print or e-mail an NF-e, and returns it as plain
 * data. The preview rebuilds the note from its rows and stores the new key and XML, while printing
 * and e-mailing only read what is already stored.
 */
#include "nfe/ImpressaoNFe.h"

#include "dfe/LinhasNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ServicoMontaNFe.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

namespace fn = qelt::fiscal::nfe;

namespace {

// Returns the first row as a map from field name to value. With no row the map is empty and each
// lookup yields an empty string, which the callers below treat as nothing to print or send.
QVariantMap LinhaImpressaoNFe(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    data::TQuery q(&banco);
    q.SetSQL(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    QVariantMap r;
    if (q.IsEmpty()) return r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
    return r;
}

} // namespace

// A message from the configuration step ends the preview before anything is built or stored.
TImpressaoNFe TServicoImpressaoNFe::Visualizacao(fn::TVizeNFe& comp, int codigo, const TOpcoesMontagem& op) {
    TImpressaoNFe r;
    TServicoMontaNFe montagem(sessao_);
    const TDadosMontagem d = montagem.LeNota(codigo);
    r.Mensagem = ConfiguraMontagemNFe(comp, d);
    if (!r.Mensagem.isEmpty()) return r;
    // built from the rows every time, so what was saved since the last preview shows
    const QString chave = nfe::MontaNFe(comp, d, op);
    const QString xml = comp.NotasFiscais().Items(0).XMLOriginal();
    {
        data::TTransactionGuard g(sessao_.Banco());
        dfe::GravaChaveXMLNFe(sessao_.Banco(), codigo, chave, xml);
        g.Commit();
    }
    // A FORMAEMISSAO other than 0 turns off printing and the PDF, though the key and XML are
    // already stored and the XML is still returned.
    const bool contingencia = d.Config.I("FORMAEMISSAO") != 0;
    r.Imprime = !contingencia;
    r.ComPDF = !contingencia;
    r.XML = xml;
    r.PathPDF = d.Config.S("PATHPDF");
    return r;
}

// Situations other than "2" and "7" return a result with Imprime unset. Both print, but only "2"
// also gets the PDF and the XML file.
TImpressaoNFe TServicoImpressaoNFe::Impressao(int codigo) {
    TImpressaoNFe r;
    const QVariantMap nota = LinhaImpressaoNFe(
        sessao_.Banco(),
        QStringLiteral("SELECT N.SITUACAO, N.XML, P.PATHPDF FROM NFE_MASTER N LEFT JOIN VENDAS_PARAMETROS P "
                       "ON P.EMPRESA = N.FKEMPRESA WHERE N.CODIGO = :C"),
        {{"C", codigo}});
    const QString situacao = nota.value("SITUACAO").toString();
    if (situacao != "2" && situacao != "7") return r;
    r.Imprime = true;
    r.XML = nota.value("XML").toString();
    r.PathPDF = nota.value("PATHPDF").toString();
    r.ComPDF = r.GravaXML = situacao == "2";
    return r;
}

TEmailNFe TServicoImpressaoNFe::Email(int codigo) {
    TEmailNFe r;
    const QVariantMap nota = LinhaImpressaoNFe(
        sessao_.Banco(),
        QStringLiteral("SELECT N.NUMERO, N.XML, E.EMAIL AS EMAIL_EMPRESA, C.RAZAO AS VIRTUAL_CLIENTE, "
                       "C.EMAIL1 AS VIRTUAL_EMAIL FROM NFE_MASTER N LEFT JOIN EMPRESA E ON E.CODIGO = "
                       "N.FKEMPRESA LEFT JOIN PESSOA C ON C.CODIGO = N.ID_CLIENTE WHERE N.CODIGO = :C"),
        {{"C", codigo}});
    const QString daEmpresa = nota.value("EMAIL_EMPRESA").toString().trimmed();
    // Without a company address nothing is sent, even if the customer has one.
    if (daEmpresa.isEmpty()) return r;
    r.Envia = true;
    const QString doCliente = nota.value("VIRTUAL_EMAIL").toString().trimmed();
    // A customer without an address has the message go to the company's own.
    r.Para = (doCliente.isEmpty() ? daEmpresa : doCliente).toLower();
    r.Remetente = nota.value("VIRTUAL_CLIENTE").toString();
    r.Assunto = QStringLiteral("NFE-") + r.Remetente;
    r.Corpo =
        QStringList{QStringLiteral("SEGUE EM ANEXO XML e DANFE NFE nº ") + nota.value("NUMERO").toString()};
    r.XML = nota.value("XML").toString();
    return r;
}

} // namespace qelt::nfe
