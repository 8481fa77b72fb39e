/*
 * Puts a sale into the database ready to be issued as an NFC-e and plays the tax authority that
 * answers for it. SetUp fills the tables and configures comp; a test can then record a sale with
 * Venda, script the answers with Roteiro and issue through the service from Emissao. The scripted
 * handlers take the access key and digest out of the requests they receive, so a reply fits a note
 * whose contents were not known when the script was set. The component and the service both read
 * their time from agora. The functions in nfce_teste check keys and inspect the resulting XML.
 */
#include "NFCeFixture.h"
#include "NFCeTeste.h"

#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "support/PrazoEnvioNFe.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace qelt;
using test::TAutoridadeFiscalTeste;
using test::TPedidoSoap;
using test::TRespostaSoap;
namespace fn = qelt::fiscal::nfe;

namespace nfce_teste {

// The weight climbs from 2 to 9 and starts again at 2, moving from the last digit to the first.
// The text must hold digits only, since digitValue gives -1 for anything else.
int DigitoChave(const QString& chave43) {
    int soma = 0, peso = 2;
    for (int i = int(chave43.size()) - 1; i >= 0; --i) {
        soma += chave43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // Remainders 0 and 1 give 11 and 10, which do not fit one digit and become 0; a remainder of 3
    // gives 8.
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

// Runs the schema check first and the signature check second, returning the error output of the
// first that fails. Both command-line tools must be on the PATH.
QString FalhaXml(const QString& xml) {
    // The directory is deleted when d leaves scope, so both tools have to read the file before the
    // function returns.
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("nota.xml"));
    test::GravarArquivo(arq, xml.toUtf8());
    QProcess p;
    // An authorised note is wrapped in nfeProc with its protocol and has its own schema; a bare
    // NFe is checked against the other one.
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
             test::InstalledSchema(xml.contains(QLatin1String("<nfeProc"))
                                       ? QStringLiteral("PL_010b_V1.30/procNFe_v4.00.xsd")
                                       : QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd")),
             arq});
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("xmllint: ") + QString::fromUtf8(p.readAllStandardError());
    QProcess x;
    // The signature refers to infNFe by its Id. Without a DTD the tool does not know that this
    // attribute is an identifier, so it is named here; otherwise the reference would not resolve.
    x.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--insecure"),
                                        QStringLiteral("--id-attr:Id"), QStringLiteral("infNFe"), arq});
    x.waitForFinished(60000);
    if (x.exitStatus() != QProcess::NormalExit || x.exitCode() != 0)
        return QStringLiteral("xmlsec1: ") + QString::fromUtf8(x.readAllStandardError());
    return {};
}

// Matches only elements that hold plain text. Attributes must follow a space, so asking for "det"
// does not match "detPag". The marker "(ausente)" keeps a missing element apart from an empty one,
// which gives an empty string.
QString Tag(const QString& xml, const QString& nome) {
    const auto m = QRegularExpression("<" + nome + "(?:\\s[^>]*)?>([^<]*)</" + nome + ">").match(xml);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("(ausente)");
}

// Uses the same pattern as Tag, but gives the values in document order and an empty list when
// there is none.
QStringList Tags(const QString& xml, const QString& nome) {
    QStringList r;
    auto it = QRegularExpression("<" + nome + "(?:\\s[^>]*)?>([^<]*)</" + nome + ">").globalMatch(xml);
    while (it.hasNext())
        r << it.next().captured(1);
    return r;
}

} // namespace nfce_teste

namespace {

// Goes on the root of each reply; the protNFe nested inside inherits the namespace and does not
// repeat it.
const QByteArray kNsNFCe = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// The pattern needs one capture group; without a match the result is a null string, which ends up
// as an empty element in the reply.
QString capturaNFCe(const QByteArray& texto, const QString& padrao) {
    const auto m = QRegularExpression(padrao).match(QString::fromUtf8(texto));
    return m.hasMatch() ? m.captured(1) : QString();
}

QByteArray protocoloNFCe(const QString& chave, const QString& digest, int cStat) {
    // Every status but 100 gets a generated reason, so 204 reads "Rejeicao 204".
    const QByteArray motivo =
        cStat == 100 ? "Autorizado o uso da NF-e" : "Rejeicao " + QByteArray::number(cStat);
    // the denials of the authority's table (110, 301-303) carry a protocol as an authorisation does
    const bool comProtocolo = cStat == 100 || cStat == 110 || cStat == 101 || (cStat >= 301 && cStat <= 303);
    // The key and digest come back as the caller passed them, tying the protocol to that exact
    // note. With status 204 the nProt element is left out altogether.
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFCE</verAplic><chNFe>" +
           chave.toLatin1() + "</chNFe><dhRecbto>2026-05-10T10:16:02-03:00</dhRecbto>" +
           (comProtocolo ? QByteArray("<nProt>135260000000042</nProt>") : QByteArray()) + "<digVal>" +
           digest.toLatin1() + "</digVal><cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo></infProt></protNFe>";
}

} // namespace

void NFCeFixture::SetUp() {
    ServicoFixture::SetUp();
    // as at the program's start: the issue finishes the sale through the point of sale
    pos::RegistraFinalizacaoNFCe();
    // Must equal the NOME of the row put into VENDAS_TERMINAIS below.
    sessao.Terminal = QStringLiteral("CAIXA01");
    Exec("INSERT INTO EMPRESA (CODIGO, CNPJ, IE, RAZAO, FANTASIA, ENDERECO, NUMERO, BAIRRO, ID_CIDADE, "
         "CIDADE, UF, "
         "ID_UF, CEP, FONE, CRT, INFORMAR_GTIN, OBSNFCE, RESPONSAVEL_TECNICO, EXIBE_ESTOQUE_FISCAL) VALUES "
         "(1, "
         "'11.222.333/0001-81', '110.042.490.114', 'LOJA LTDA', 'LOJA', 'RUA A', '10', 'CENTRO', 3550308, "
         "'SAO "
         "PAULO', 'SP', 35, '01001000', '1133334444', 3, 'N', 'VOLTE SEMPRE', 'N', 'N')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, TIPO_APLICATIVO, VERSAODF, AMBIENTE) "
         "VALUES (1, 1, "
         "'N', 3, 1)");
    Exec(
        "INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE, NUMERACAO_INICIAL, USAR_NUMERO_INICIAL) VALUES "
        "('CAIXA01', 'S', '1', NULL, 'N')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, '', '', '', '', '')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, CSTICMS, "
         "CSOSN, "
         "CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, TIPO, QTD_ATUAL, QTD_FISCAL) VALUES (20, 1, 'CAFE', "
         "'7891000100103', 'UN', 10, '09012100', '5102', '000', '102', '01', 18, 1.65, 7.6, '0', 'P', 50, "
         "50)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, CSTICMS, "
         "CSOSN, "
         "CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, TIPO, QTD_ATUAL, QTD_FISCAL) VALUES (21, 1, 'PAO', "
         "'SEM GTIN', "
         "'UN', 1.5, '19059090', '5405', '060', '500', '49', 0, 0, 0, '7', 'P', 50, 50)");
    // bread is sold under ST: it travels with its CEST
    Exec("UPDATE PRODUTO SET CEST = '1706200' WHERE CODIGO = 21");
    Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
         "('09012100', "
         "'13.45', '15.45', '18.00', '0')");
    // The rates are text, and this row mixes a decimal comma with decimal points, so code that
    // reads it meets both forms.
    Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
         "('19059090', "
         "'7,5', '10', '12', '1.5')");
    // Venda reads TIPO back from these rows, and only "D" counts as cash there.
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (1, 'DINHEIRO', 'D', 'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (2, 'CARTAO DE CREDITO', "
         "'C', 'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (3, 'VALE COMBUSTIVEL', 'O', "
         "'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (4, 'PIX', 'I', 'S')");
    Configura(comp);
}

void NFCeFixture::Exec(const QString& sql, const QVariantMap& p) {
    data::ExecStatement(*conn, sql, p);
}

QVariant NFCeFixture::Sql(const QString& sql, const QVariantMap& p) {
    return data::ExecScalar(*conn, sql, p);
}

// Writes items and payments first and the master row last, because its totals are summed on the
// way. VendaSimples gives 2 x 10.00 + 3 x 1.50 = 24.50, less 0.50 discount, so a total of 24.00.
// Payments are not compared with the total, so a test can record a sale where they differ.
int NFCeFixture::Venda(const QList<std::tuple<int, double, double, double>>& itens,
                       const QList<QPair<int, double>>& pagamentos, double dinheiro, double troco) {
    // All the rows below share this number, which is taken before the master row exists; an empty
    // table gives 1.
    const int venda = Sql("SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_MASTER").toInt();
    double subtotal = 0, desconto = 0;
    int n = 0;
    for (const auto& [produto, qtd, preco, desc] : itens) {
        const double bruto = qtd * preco;
        subtotal += bruto;
        desconto += desc;
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "ACRESCIMO, TOTAL) VALUES ((SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_DETALHE), :V, :I, :P, "
             ":Q, "
             ":PR, :VI, :D, 0, :T)",
             {{"V", venda},
              {"I", ++n},
              {"P", produto},
              {"Q", qtd},
              {"PR", preco},
              {"VI", bruto},
              {"D", desc},
              {"T", bruto - desc}});
    }
    double dinheiroPago = 0;
    for (const auto& [forma, valor] : pagamentos) {
        const QString tipo =
            Sql("SELECT TIPO FROM FORMA_PAGAMENTO WHERE CODIGO = :F", {{"F", forma}}).toString();
        if (tipo == "D") dinheiroPago += valor;
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "((SELECT "
             "COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_FPG), :V, :F, :T, :VL, 'N')",
             {{"V", venda}, {"F", forma}, {"T", tipo}, {"VL", valor}});
    }
    // A negative dinheiro, the default, means the sum of the cash lines; zero or more replaces
    // that sum, for instance when the customer hands over more than is due and troco is set.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
         "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO) VALUES (:V, 1, 1, :S, "
         ":D, 0, "
         ":T, :DIN, :TR, 'A', 1, 1, 1, CURRENT_DATE)",
         {{"V", venda},
          {"S", subtotal},
          {"D", desconto},
          {"T", subtotal - desconto},
          {"DIN", dinheiro >= 0 ? dinheiro : dinheiroPago},
          {"TR", troco}});
    return venda;
}

// The service gets a copy of agora at this moment, so a test that moves the clock must do so
// before calling this.
dfe::TServicoEmissaoNFCe NFCeFixture::Emissao() {
    dfe::TServicoEmissaoNFCe e(sessao, 7);
    e.Agora = agora;
    return e;
}

void NFCeFixture::Configura(fn::TVizeNFe& c, bool semServidor) {
    // The common test settings go in first; what follows is applied on top of them.
    nfce_teste::ConfiguraNFCeTeste(c);
    fn::TConfiguracoesNFe& cf = c.Configuracoes();
    test::PrazoLongo(c);
    cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
    cf.Arquivos().SetPathSalvar(pasta.filePath("docs"));
    cf.Arquivos().PathNFe = pasta.filePath("notas");
    cf.Arquivos().SetPathSchemas(
        QFileInfo(test::InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"))).path() + u'/');
    const QString base = aut.srv.Url(QStringLiteral("/ws/"));
    // Only the authorisation address changes to a loopback port where no server is expected; the
    // receipt and status queries still reach the scripted authority.
    const QString autorizacao = semServidor ? QStringLiteral("https://127.0.0.1:1/ws/autorizacao")
                                            : base + QStringLiteral("autorizacao");
    // Both arguments are replaced in a single pass, so a percent sign inside an address is not
    // taken for a placeholder.
    const QString ini =
        QStringLiteral("[NFCe_SP_H]\nNfeAutorizacao_4.00=%1\nNFeRetAutorizacao_4.00=%2retautorizacao\n"
                       "NfeConsultaProtocolo_4.00=%2consulta\n"
                       "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                       "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n")
            .arg(autorizacao, base);
    const QString arquivo = pasta.filePath("servicos.ini");
    test::GravarArquivo(arquivo, ini.toUtf8());
    cf.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    cf.Arquivos().SetIniServicos(arquivo);
    // Emptied before loading, so that the parameters come from the file just written and not from
    // an earlier configuration.
    cf.WebServices().Params.clear();
    c.CarregarIniParams(false);
    // Copied by value: changing agora later does not move this component's clock until Configura
    // runs again.
    const QDateTime relogio = agora;
    c.Relogio = [relogio] { return relogio; };
}

void NFCeFixture::Roteiro(int autorizacao, int consulta) {
    // The long deadline is restored explicitly because an earlier call with 0 may have left the
    // short one on comp.
    if (autorizacao == 0)
        test::PrazoCurtoSoNoEnvio(comp);
    else
        test::PrazoLongo(comp);
    aut.Roteiro("nfeAutorizacaoLote", [autorizacao](const TPedidoSoap& p) {
        TRespostaSoap s;
        if (autorizacao == 0) s.atrasoMs = test::kSemResposta;
        // With 0 the authority still authorises the note, but its answer is delayed by
        // kSemResposta; this is the case where the sender cannot know the outcome.
        const int cStat = autorizacao == 0 ? 100 : autorizacao;
        // The 104 belongs to the batch and stays the same even for a rejected note; the note's own
        // status travels inside the protocol.
        s.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeAutorizacao4",
            "<retEnviNFe " + kNsNFCe +
                " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFCE</verAplic><cStat>104</"
                "cStat><xMotivo>Lote "
                "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-05-10T10:16:01-03:00</dhRecbto>" +
                protocoloNFCe(capturaNFCe(p.dados, "Id=\"NFe(\\d{44})\""),
                              capturaNFCe(p.dados, "<DigestValue>([^<]+)<"), cStat) +
                "</retEnviNFe>");
        return s;
    });
    // Leaves whatever handler the query already had untouched.
    if (consulta == 0) return;
    aut.Roteiro("nfeConsultaNF", [this, consulta](const TPedidoSoap& p) {
        const QString chave = capturaNFCe(p.dados, "<chNFe>(\\d{44})</chNFe>");
        QString digest;
        // The query carries only the key, so the digest is taken from the recorded authorisation
        // requests. The last one wins, and it stays empty if none was received.
        for (const TPedidoSoap& l : aut.Pedidos("nfeAutorizacaoLote"))
            digest = capturaNFCe(l.dados, "<DigestValue>([^<]+)<");
        // Only 100 brings a protocol with it; every other status is answered with this one
        // rejection text.
        const QByteArray motivo = consulta == 100 ? "Autorizado o uso da NF-e" : "Rejeicao: NF-e inexistente";
        TRespostaSoap s;
        s.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeConsultaProtocolo4",
            "<retConsSitNFe " + kNsNFCe +
                " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFCE</verAplic><cStat>" +
                QByteArray::number(consulta) + "</cStat><xMotivo>" + motivo +
                "</xMotivo><cUF>35</cUF><dhRecbto>2026-05-10T11:00:00-03:00</dhRecbto><chNFe>" +
                chave.toLatin1() + "</chNFe>" +
                (consulta == 100 ? protocoloNFCe(chave, digest, 100) : QByteArray()) + "</retConsSitNFe>");
        return s;
    });
}
