// "F3 Transmitir" without windows against a loopback authority over HTTPS, scripted per
// case; the batch each case sends must validate and verify before it is answered.
#include "MontagemFixture.h"

#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "nfe/ServicoNFe.h"
#include "nfe/TransmissaoNFe.h"
#include "platform/os/Relogio.h"
#include "support/AutoridadeFiscalTeste.h"
#include "support/PrazoEnvioNFe.h"

#include <QFileInfo>

using namespace qelt;
using test::TAutoridadeFiscalTeste;
using test::TPedidoSoap;
using test::TRespostaSoap;

namespace {

const QByteArray kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Gives the first group of the first match, or an empty string when nothing matches, so a missing
// key or digest shows up as an empty element in the answer instead of stopping the script.
QString captura(const QByteArray& texto, const QString& padrao) {
    const auto m = QRegularExpression(padrao).match(QString::fromUtf8(texto));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString esquemaPL(const QString& nome) {
    return test::InstalledSchema("PL_010b_V1.30/" + nome);
}

// Builds the protocol the authority attaches to one note. The key and digest come from the caller,
// who reads them out of the signed XML, so the protocol belongs to the very note that was sent.
// The protocol number is fixed, and the tests compare the PROTOCOLO column with it.
QByteArray protocolo(const QString& chave, const QString& digest, int cStat) {
    // Denials get the same "Rejeição: " text as rejections, which is why the expected messages
    // below read "Uso denegado: 110 - Rejeição: 110".
    const QByteArray motivo =
        cStat == 100 ? "Autorizado o uso da NF-e" : "Rejeição: " + QByteArray::number(cStat);
    // the denials of the authority's table (110, 301-303) carry a protocol as an authorisation does
    const bool comProtocolo = cStat == 100 || cStat == 110 || (cStat >= 301 && cStat <= 303);
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>PA_NFE</verAplic><chNFe>" +
           chave.toLatin1() + "</chNFe><dhRecbto>2026-05-10T10:16:02-03:00</dhRecbto>" +
           (comProtocolo ? QByteArray("<nProt>115260000000042</nProt>") : QByteArray()) + "<digVal>" +
           digest.toLatin1() + "</digVal><cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo></infProt></protNFe>";
}

// What one case scripts: the note's status in the processed batch (0: the batch service
// does not answer in time; -1: nothing listens there) and the situation query's (0: no query
// answer).
struct TRoteiroCaso {
    int lote = 100;
    int consulta = 0;
};

// A case scripts the authority with Roteiro, stores a note with NotaAberta, sends it with
// Transmite and reads the outcome back from NFE_MASTER and PRODUTO. Roteiro has to come before
// Transmite, because it also sets loteSemResposta, which decides the sending deadline. Counters,
// questions and the last signed XML live in the fixture and pile up over all the transmissions of
// one test.
class TransmissaoNFeTest : public MontaNFeFixture {
protected:
    void SetUp() override {
        MontaNFeFixture::SetUp();
        Exec(
            "UPDATE EMPRESA SET BAIXAR_ESTOQUE_NFE = 'S', ENVIAR_EMAIL_NFE = 'N', EXIBE_ESTOQUE_FISCAL = 'S' "
            "WHERE CODIGO = 1");
        // These are the two products NotaAberta sells, 2 and 3 units, so an authorised outgoing
        // note that moves stock leaves 48 and 47.
        Exec("UPDATE PRODUTO SET QTD_ATUAL = 50 WHERE CODIGO IN (1, 2)");
        Exec("UPDATE VENDAS_PARAMETROS SET VERSAONFE = 3 WHERE EMPRESA = 1");
        // Only the batch names infNFe, the element an NF-e signature covers; the receipt and key
        // queries are not signed.
        aut.Esquema("nfeAutorizacaoLote", esquemaPL("enviNFe_v4.00.xsd"), QStringLiteral("infNFe"));
        aut.Esquema("nfeRetAutorizacaoLote", esquemaPL("consReciNFe_v4.00.xsd"));
        aut.Esquema("nfeConsultaNF", esquemaPL("consSitNFe_v4.00.xsd"));
    }

    // A fresh component pointed at the authority (the batch service at a dead port for -1).
    void Configura(fn::TVizeNFe& c, bool loteSemServidor = false) {
        fn::TConfiguracoesNFe& cf = c.Configuracoes();
        fiscal::teste::ConfigurarOpenSSL(c.SSL());
        cf.Certificados().SetSenha(fiscal::teste::kSenha);
        cf.Certificados().SetDadosPFX(
            fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        // The authority's own certificate comes from the same test PKI, so the client needs this
        // CA to accept the HTTPS connection.
        cf.Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
        // PA and homologação must agree with the [NFe_PA_H] section written below, and with the
        // tpAmb 2 and cUF 15 of the scripted answers.
        cf.WebServices().SetUF(QStringLiteral("PA"));
        cf.WebServices().Ambiente = fiscal::taHomologacao;
        // Transmite may shorten the sending deadline afterwards, so this has to be set first.
        test::PrazoLongo(c);
        cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        // pastaArquivos is joined as plain text and must end in a slash when it is set:
        // "bloqueio/" gives "bloqueio/docs". Left empty, the folders sit directly under the test
        // folder.
        cf.Arquivos().SetPathSalvar(pasta.filePath(pastaArquivos + "docs"));
        cf.Arquivos().PathNFe = pasta.filePath(pastaArquivos + "notas");
        cf.Arquivos().SetPathSchemas(QFileInfo(esquemaPL("nfe_v4.00.xsd")).path() + u'/');
        const QString base = aut.srv.Url(QStringLiteral("/ws/"));
        // Only the batch address goes to the dead port; the receipt and key queries still reach
        // the live server, so the query by key can decide what happened to the note.
        const QString autorizacao = loteSemServidor ? QStringLiteral("https://127.0.0.1:1/ws/autorizacao")
                                                    : base + QStringLiteral("autorizacao");
        // %1 is the complete batch address, while %2 is the base that the other two services
        // extend with their own names.
        const QString ini = QStringLiteral("[NFe_PA_H]\nNfeAutorizacao_4.00=%1\nNFeRetAutorizacao_4.00=%2"
                                           "retautorizacao\nNfeConsultaProtocolo_4.00=%2consulta\n")
                                .arg(autorizacao, base);
        // Written outside pastaArquivos, so the services file can still be created when the note
        // folders cannot. It must exist before CarregarIniParams reads the addresses.
        const QString arquivo = pasta.filePath("servicos.ini");
        test::GravarArquivo(arquivo, ini.toUtf8());
        cf.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        cf.Arquivos().SetIniServicos(arquivo);
        cf.WebServices().Params.clear();
        c.CarregarIniParams(false);
        // The component keeps just the address of the fixture's clock. It is a local of Transmite
        // and so goes away before the clock does.
        c.RelogioEspera = &relogio;
    }

    // Sets the answers of the batch, receipt and key query services. The handlers run later,
    // during Transmite, so they copy r: the argument is usually a temporary that is gone by then.
    void Roteiro(const TRoteiroCaso& r) {
        loteSemResposta = r.lote == 0;
        aut.Roteiro("nfeAutorizacaoLote", [r](const TPedidoSoap&) {
            TRespostaSoap s;
            // The body is still filled in below; it is the delay alone that makes the client give
            // up, so the batch has been received although its answer comes too late.
            if (r.lote == 0) s.atrasoMs = test::kSemResposta;
            s.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeAutorizacao4",
                "<retEnviNFe " + kNs +
                    " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PA_NFE</verAplic><cStat>103</"
                    "cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>15</cUF><dhRecbto>"
                    "2026-05-10T10:16:01-03:00</dhRecbto><infRec><nRec>151000000000123</"
                    "nRec><tMed>1</tMed></infRec></retEnviNFe>");
            return s;
        });
        // The batch answer is just a receipt, status 103. The fate of the note comes here: 104 for
        // the batch as a whole and r.lote inside the note's own protocol.
        aut.Roteiro("nfeRetAutorizacaoLote", [this, r](const TPedidoSoap&) {
            // The key and digest are copied from the batch just received. last() needs at least
            // one batch in the list, which holds because the client asks for a receipt only after
            // sending one.
            const QByteArray lote = aut.Pedidos("nfeAutorizacaoLote").last().dados;
            TRespostaSoap s;
            s.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeRetAutorizacao4",
                "<retConsReciNFe " + kNs +
                    " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PA_NFE</verAplic><nRec>151000000000123</nRec>"
                    "<cStat>104</cStat><xMotivo>Lote "
                    "processado</xMotivo><cUF>15</cUF><dhRecbto>2026-05-10T10:16:"
                    "02-03:00</dhRecbto>" +
                    protocolo(captura(lote, "Id=\"NFe(\\d{44})\""), captura(lote, "<DigestValue>([^<]+)<"),
                              r.lote) +
                    "</retConsReciNFe>");
            return s;
        });
        // With 0 no query answer is set. Nothing here withdraws one that an earlier call in the
        // same test has set.
        if (r.consulta == 0) return;
        aut.Roteiro("nfeConsultaNF", [this, r](const TPedidoSoap& p) {
            const QString chave = captura(p.dados, "<chNFe>(\\d{44})</chNFe>");
            QString digest;
            // Each pass overwrites the digest, so the latest batch wins. When no batch arrived at
            // all, the digest comes from assinado, the XML signed by an earlier Transmite.
            for (const TPedidoSoap& l : aut.Pedidos("nfeAutorizacaoLote"))
                digest = captura(l.dados, "<DigestValue>([^<]+)<");
            if (digest.isEmpty())
                digest = assinado.isEmpty() ? QString() : captura(assinado.toUtf8(), "<DigestValue>([^<]+)<");
            // Any status but 100 is worded as an unknown note and goes out without a protocol.
            const QByteArray motivo =
                r.consulta == 100 ? "Autorizado o uso da NF-e" : "Rejeição: NF-e inexistente";
            TRespostaSoap s;
            s.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeConsultaProtocolo4",
                "<retConsSitNFe " + kNs +
                    " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PA_NFE</verAplic><cStat>" +
                    QByteArray::number(r.consulta) + "</cStat><xMotivo>" + motivo +
                    "</xMotivo><cUF>15</cUF><dhRecbto>2026-05-10T11:00:00-03:00</dhRecbto><chNFe>" +
                    chave.toLatin1() + "</chNFe>" +
                    (r.consulta == 100 ? protocolo(chave, digest, 100) : QByteArray()) + "</retConsSitNFe>");
            return s;
        });
    }

    // A note of two items (2 × product 1, 3 × product 2) in situation 1.
    int NotaAberta(const QVariantMap& colunas = {}) {
        const int cod = Nota(colunas);
        // The ICMS values are 18% of their bases: 3.6 of 20 and 5.4 of 30. The quantities differ
        // so that the stock checks can tell one product from the other.
        Item(cod, {{"QTD", 2}, {"BASE_ICMS", 20}, {"VALOR_ICMS", 3.6}});
        Item(
            cod,
            {{"ID_PRODUTO", 2}, {"DESCRICAO", "ACUCAR"}, {"QTD", 3}, {"BASE_ICMS", 30}, {"VALOR_ICMS", 5.4}});
        Totais(cod);
        return cod;
    }

    // Runs one transmission with a new component and a new service, so nothing but the database
    // and the fixture's fields carries over between calls. The windows of the form are replaced by
    // callbacks that record what was asked, shown or mailed.
    nfe::TResultadoTransmissao Transmite(int cod, bool loteSemServidor = false,
                                         nfe::TFormaNFe forma = nfe::TFormaNFe::Principal) {
        fn::TVizeNFe c;
        Configura(c, loteSemServidor);
        if (loteSemResposta) test::PrazoCurtoSoNoEnvio(c);
        nfe::TServicoTransmissaoNFe t(sessao, forma);
        // One answer serves all the questions of a call; a test that declines sets responde to
        // false beforehand.
        t.Pergunta = [this](const QString& p) {
            perguntas << p;
            return responde;
        };
        t.Visualiza = [this] { ++previas; };
        // The attempt is counted before the failure is thrown, so emails counts tries and not
        // deliveries.
        t.EnviaEmail = [this](int) {
            ++emails;
            if (falhaEmail) throw Exception(QStringLiteral("servidor de e-mail recusou"));
        };
        auto r = t.Transmite(c, cod, op);
        // The list is empty when the transmission was refused before a note was loaded; assinado
        // then keeps its earlier value. This must run before c goes out of scope.
        if (c.NotasFiscais().Count() > 0) assinado = c.NotasFiscais().Items(0).XMLAssinado();
        return r;
    }
    // A column name cannot be a bound parameter, so it is joined into the statement and only the
    // code is bound.
    QVariant Coluna(int cod, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}});
    }
    double Estoque(int p) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :P", {{"P", p}}).toDouble();
    }
    // QTD_FISCAL follows other rules than QTD_ATUAL: the note of a sale moves this one and leaves
    // the other alone, so the two are checked separately.
    double Fiscal(int p) {
        return Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = :P", {{"P", p}}).toDouble();
    }

    TAutoridadeFiscalTeste aut{fiscal::teste::Pki().servidor, fiscal::teste::Pki().ca};
    QTemporaryDir pasta;
    // Starts just before the receipt times the authority writes into its answers, 10:16:01 and
    // 10:16:02.
    os::TRelogioManual relogio{QDateTime(QDate(2026, 5, 10), QTime(10, 16, 0))};
    QStringList perguntas;
    bool responde = true;
    bool loteSemResposta = false; // the batch service of the script does not answer
    int emails = 0;
    int previas = 0;
    bool falhaEmail = false;
    QString assinado;
    QString pastaArquivos; // under the test folder, before "docs" and "notas"
};

} // namespace

TEST_F(TransmissaoNFeTest, CadaRespostaDecideASituacao) {
    struct Caso {
        TRoteiroCaso roteiro;
        const char* situacao;
        const char* mensagem; // the start of it
        bool fecha;
    };
    // 100 ends in situation 2, 101 in 3, the four denials in 6, 563 in 5, and 778 leaves the note
    // open in 1. For 204 the query by key settles the matter: it answers 100, so the note counts
    // as authorised. For 539 the query answers 217, and the note ends in 4.
    const Caso casos[] = {
        {{100, 0}, "2", "Nota Transmitida com sucesso!!", false},
        {{101, 0}, "3", "Rejeição: 101", true},
        {{110, 0}, "6", "Uso denegado: 110 - Rejeição: 110\r\nA NF-e foi gravada como denegada", true},
        {{301, 0}, "6", "Uso denegado: 301 - Rejeição: 301\r\nA NF-e foi gravada como denegada", true},
        {{302, 0}, "6", "Uso denegado: 302 - Rejeição: 302\r\nA NF-e foi gravada como denegada", true},
        {{303, 0}, "6", "Uso denegado: 303 - Rejeição: 303\r\nA NF-e foi gravada como denegada", true},
        {{204, 100}, "2", "Nota Transmitida com sucesso!!", false},
        {{539, 217}, "4", "Rejeição: 539", true},
        {{563, 0}, "5", "Rejeição: 563", true},
        {{778, 0}, "1", "Retorno:778 - Rejeição: 778\r\nErro: ", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.roteiro.lote);
        // The authorised cases take goods out, so both stocks go back to 50 before each round.
        Exec("UPDATE PRODUTO SET QTD_ATUAL = 50, QTD_FISCAL = 50");
        Roteiro(c.roteiro);
        const int cod = NotaAberta();
        // Read before sending and compared afterwards: no outcome may give the note another
        // number.
        const int numero = Coluna(cod, "NUMERO").toInt();
        const auto r = Transmite(cod);
        EXPECT_EQ(r.Situacao, c.situacao);
        EXPECT_EQ(Coluna(cod, "SITUACAO").toString(), c.situacao);
        // An empty prefix would match any text, so an empty expectation is checked as an empty
        // message instead.
        if (QByteArray(c.mensagem).isEmpty())
            EXPECT_TRUE(r.Mensagem.isEmpty()) << r.Mensagem.toStdString();
        else
            EXPECT_TRUE(r.Mensagem.startsWith(QString::fromUtf8(c.mensagem))) << r.Mensagem.toStdString();
        EXPECT_EQ(r.FechaFormulario, c.fecha);
        EXPECT_EQ(Coluna(cod, "NUMERO").toInt(), numero);
        EXPECT_EQ(Coluna(cod, "CHAVE").toString().size(), 44);
        // situacao is a plain char pointer, and == on two of those would compare addresses;
        // wrapping it in a QByteArray compares the text.
        const bool autorizada = QByteArray(c.situacao) == "2";
        // stock moves once, and only for an authorised note; the moved items are marked
        EXPECT_DOUBLE_EQ(Estoque(1), autorizada ? 48 : 50);
        EXPECT_DOUBLE_EQ(Estoque(2), autorizada ? 47 : 50);
        EXPECT_DOUBLE_EQ(Fiscal(2), autorizada ? 47 : 50);
        EXPECT_EQ(
            Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE = :C AND GERA_ES = 'S'", {{"C", cod}}).toInt(),
            autorizada ? 2 : 0);
        const QString xml = Coluna(cod, "XML").toString();
        if (autorizada) {
            EXPECT_EQ(Coluna(cod, "PROTOCOLO").toString(), "115260000000042");
            EXPECT_TRUE(test::BemFormadoXmllint(xml.toUtf8(), esquemaPL("procNFe_v4.00.xsd")));
        } else {
            // what was signed and sent is kept
            EXPECT_TRUE(xml.contains("<Signature")) << xml.left(200).toStdString();
        }
        if (QByteArray(c.situacao) == "6") {
            EXPECT_EQ(Coluna(cod, "PROTOCOLO").toString(), "115260000000042");
            // the denied note is kept as the authority answered it: the note and its protocol
            EXPECT_TRUE(xml.startsWith("<?xml") || xml.startsWith("<nfeProc")) << xml.left(80).toStdString();
            EXPECT_TRUE(xml.contains("<nfeProc")) << xml.left(200).toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("<cStat>%1</cStat>").arg(c.roteiro.lote)));
            EXPECT_TRUE(test::BemFormadoXmllint(xml.toUtf8(), esquemaPL("procNFe_v4.00.xsd")));
            // and its number is never sent again
            const qsizetype pedidos = aut.Pedidos().size();
            const auto de_novo = Transmite(cod);
            EXPECT_EQ(de_novo.Situacao, "6");
            EXPECT_TRUE(de_novo.Mensagem.contains(QStringLiteral("uso denegado")))
                << de_novo.Mensagem.toStdString();
            EXPECT_EQ(aut.Pedidos().size(), pedidos);
            EXPECT_EQ(Coluna(cod, "XML").toString(), xml);
        }
        EXPECT_EQ(r.RelatorioErro, QByteArray(c.situacao) == "1");
    }
    // The four denied notes are sent a second time without a question, so fourteen calls to
    // Transmite ask just ten times, once per case.
    EXPECT_EQ(perguntas.count("Deseja enviar a NFe?"), int(std::size(casos)));
    // Schema failures gather in the authority over all the rounds, which makes one check at the
    // end enough.
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join("\n").toStdString();
}

TEST_F(TransmissaoNFeTest, SemRespostaAConsultaPelaChaveDecide) {
    // the batch service does not answer in time, but the note got through
    Roteiro({0, 100});
    const int cod = NotaAberta();
    auto r = Transmite(cod);
    EXPECT_EQ(r.Situacao, "2");
    EXPECT_EQ(Coluna(cod, "SITUACAO").toString(), "2");
    EXPECT_DOUBLE_EQ(Estoque(1), 48);

    // nothing listens where the batch goes and the query knows nothing: the note stays open
    Roteiro({100, 217});
    const int outra = NotaAberta();
    // The 100 scripted for the batch is not served, because true points the batch at the dead
    // port. It just keeps loteSemResposta false, so the long deadline stays.
    r = Transmite(outra, true);
    EXPECT_EQ(r.Situacao, "1");
    EXPECT_EQ(Coluna(outra, "SITUACAO").toString(), "1");
    EXPECT_TRUE(r.Mensagem.startsWith("A NF-e não foi enviada.\r\n")) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.contains("Não foi possível comunicar com o servidor da SEFAZ"))
        << r.Mensagem.toStdString();
    EXPECT_TRUE(Coluna(outra, "XML").toString().contains("<Signature"));
    // Still the 48 left by the first note: the one that stayed open took nothing out.
    EXPECT_DOUBLE_EQ(Estoque(1), 48);
}

TEST_F(TransmissaoNFeTest, ContingenciaRecusaENaoSemEnvio) {
    Roteiro({100, 0});
    // contingency: signed and stored as 7, nothing sent or asked
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1 WHERE EMPRESA = 1");
    // The reason is longer than the 15 characters the NF-e layout asks for as the least for a
    // contingency justification.
    const int cod = NotaAberta({{"MOTIVO_CONTIGENCIA", "SEM CONEXAO COM A INTERNET DESDE CEDO"}});
    auto r = Transmite(cod);
    EXPECT_EQ(r.Situacao, "7");
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_EQ(Coluna(cod, "SITUACAO").toString(), "7");
    // Index 34 is the emission type: the UF, year and month, CNPJ, model, series and number take 2
    // + 4 + 14 + 2 + 3 + 9 = 34 digits before it. FORMAEMISSAO 1 gives digit 2 here, and 0 gives
    // digit 1 for the normal note below.
    EXPECT_EQ(Coluna(cod, "CHAVE").toString().mid(34, 1), "2");
    EXPECT_TRUE(Coluna(cod, "XML").toString().contains("<Signature"));
    EXPECT_TRUE(perguntas.isEmpty());
    // again while still in contingency: refused, nothing rebuilt
    r = Transmite(cod);
    EXPECT_EQ(r.Mensagem, "Nota já foi transmitida em modo de CONTINGÊNCIA!!!");
    EXPECT_TRUE(aut.Pedidos().isEmpty());

    // back to normal: the user declines; key and unsigned XML kept, the note stays open
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 0 WHERE EMPRESA = 1");
    const int aberta = NotaAberta();
    responde = false;
    r = Transmite(aberta, false, nfe::TFormaNFe::Antiga);
    // The older form offers a preview before it asks about sending, and spells "Enviar" with a
    // capital, unlike the question counted in the first test. The list still grows over the test,
    // so only its last two entries are compared.
    EXPECT_EQ(perguntas.mid(perguntas.size() - 2),
              QStringList({"Deseja Visualizar a NFe?", "Deseja Enviar a NFe?"}));
    EXPECT_EQ(previas, 0); // declined too
    EXPECT_EQ(r.Situacao, "1");
    EXPECT_EQ(Coluna(aberta, "CHAVE").toString().mid(34, 1), "1");
    EXPECT_FALSE(Coluna(aberta, "XML").toString().contains("<Signature"));
    EXPECT_TRUE(aut.Pedidos().isEmpty());

    // no settings row at all
    Exec("DELETE FROM VENDAS_PARAMETROS");
    // The same open note is used again: the lack of settings comes back as a message in the
    // result, not as an exception.
    r = Transmite(aberta);
    EXPECT_EQ(r.Mensagem, "Configure os parametros para emissão da NF-e!");
}

TEST_F(TransmissaoNFeTest, NotaDeVendaNaoMoveEstoqueEEmailFalhoVemDepois) {
    Exec("UPDATE EMPRESA SET ENVIAR_EMAIL_NFE = 'S' WHERE CODIGO = 1");
    Roteiro({100, 0});
    // from a sale, imported, from the older form, or a company that keeps stock apart: no movement
    struct Caso {
        QVariantMap colunas;
        nfe::TFormaNFe forma;
        const char* baixa;
    };
    // Each row has a single reason for leaving QTD_ATUAL alone: the first three with the company's
    // stock option on, the last with it off and an ordinary note.
    const Caso casos[] = {{{{"FKVENDA", 77}}, nfe::TFormaNFe::Principal, "S"},
                          {{{"IMPORTOU", "S"}}, nfe::TFormaNFe::Principal, "S"},
                          {{}, nfe::TFormaNFe::Antiga, "S"},
                          {{}, nfe::TFormaNFe::Principal, "N"}};
    for (const Caso& c : casos) {
        Exec("UPDATE EMPRESA SET BAIXAR_ESTOQUE_NFE = :B WHERE CODIGO = 1", {{"B", c.baixa}});
        // The fiscal stock falls by 2 in each round, so it is reset here. QTD_ATUAL is not: it has
        // to hold the 50 of SetUp through the whole loop.
        Exec("UPDATE PRODUTO SET QTD_FISCAL = 50");
        const int cod = NotaAberta(c.colunas);
        const auto r = Transmite(cod, false, c.forma);
        EXPECT_EQ(r.Situacao, "2");
        EXPECT_DOUBLE_EQ(Estoque(1), 50);
        // the fiscal stock is the documents': a sale's or an order's note moves it too
        EXPECT_DOUBLE_EQ(Fiscal(1), 48);
        // GERA_ES goes with QTD_ATUAL and not with the fiscal stock: the items stay unmarked
        // although QTD_FISCAL has just gone down.
        EXPECT_EQ(
            Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE = :C AND GERA_ES = 'S'", {{"C", cod}}).toInt(),
            0);
    }
    EXPECT_EQ(emails, int(std::size(casos)));
    Exec("UPDATE EMPRESA SET BAIXAR_ESTOQUE_NFE = 'S' WHERE CODIGO = 1");

    // an entry note adds; a failed mail is reported apart from the success
    falhaEmail = true;
    const int entrada = NotaAberta({{"MOVIMENTO", "E"}});
    const auto r = Transmite(entrada);
    EXPECT_EQ(r.Mensagem, "Nota Transmitida com sucesso!!");
    EXPECT_EQ(r.FalhaEmail,
              "A nota foi autorizada, mas o e-mail não foi enviado: servidor de e-mail recusou");
    EXPECT_EQ(Coluna(entrada, "SITUACAO").toString(), "2");
    // Both products were still at 50, so the entry brings them to 50 + 2 and 50 + 3.
    EXPECT_DOUBLE_EQ(Estoque(1), 52);
    EXPECT_DOUBLE_EQ(Estoque(2), 53);

    // a note that accompanies an order's NFC-e: that NFC-e moved the fiscal stock already
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 50");
    // The first row above also came from a sale and took the fiscal stock to 48; the CFOP 5929 is
    // what makes the difference here. falhaEmail is still on and does not affect the situation.
    const int acompanha = NotaAberta({{"FKVENDA", 78}, {"CFOP", 5929}});
    EXPECT_EQ(Transmite(acompanha).Situacao, "2");
    EXPECT_DOUBLE_EQ(Fiscal(1), 50);
}

TEST_F(TransmissaoNFeTest, AutorizadaOuDenegadaComAPastaImpossivelFicaNoBancoEAvisa) {
    // a plain file where the folders should go: no file of the note can be written
    test::GravarArquivo(pasta.filePath("bloqueio"), "x");
    pastaArquivos = "bloqueio/";
    for (const TRoteiroCaso roteiro : {TRoteiroCaso{100, 0}, TRoteiroCaso{110, 0}}) {
        SCOPED_TRACE(roteiro.lote);
        Exec("UPDATE PRODUTO SET QTD_ATUAL = 50");
        Roteiro(roteiro);
        const int cod = NotaAberta();
        const auto r = Transmite(cod);
        const QString situacao = roteiro.lote == 100 ? "2" : "6";
        EXPECT_EQ(r.Situacao, situacao);
        EXPECT_EQ(Coluna(cod, "SITUACAO").toString(), situacao);
        EXPECT_EQ(Coluna(cod, "PROTOCOLO").toString(), "115260000000042");
        if (roteiro.lote == 100) EXPECT_TRUE(Coluna(cod, "XML").toString().contains("<protNFe"));
        // The stock moves as it would with working folders: a file that cannot be written does not
        // undo the authorisation.
        EXPECT_DOUBLE_EQ(Estoque(1), roteiro.lote == 100 ? 48 : 50);
        // each copy that failed is named (the batch and answer files too), the note's own among them
        ASSERT_FALSE(r.FalhaArquivo.isEmpty());
        for (const QString& m : r.FalhaArquivo) {
            EXPECT_TRUE(m.contains("gravada no banco de dados, mas o arquivo " + pasta.filePath("bloqueio/")))
                << m.toStdString();
            EXPECT_TRUE(m.contains("não foi possível criar a pasta")) << m.toStdString();
        }
        // The messages are joined so that one search covers them all: at least one has to name the
        // folder of the notes, not just that of the batch and answer files.
        EXPECT_TRUE(r.FalhaArquivo.join(u'|').contains(pasta.filePath("bloqueio/notas/")))
            << r.FalhaArquivo.join(u'|').toStdString();
    }
}

// A complementary or adjustment note carries values, not goods, and a CFOP the register marks as
// moving no stock moves none either: neither stock changes when they are authorised.
TEST_F(TransmissaoNFeTest, NotaSemMercadoriaNaoMoveEstoque) {
    Roteiro({100, 0});
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (5949, 'OUTRA SAIDA', 'S', 'N')");
    const QVariantMap casos[] = {{{"FINALIDADE", "1"}}, {{"FINALIDADE", "2"}}, {{"CFOP", 5949}}};
    for (const QVariantMap& c : casos) {
        Exec("UPDATE PRODUTO SET QTD_ATUAL = 50, QTD_FISCAL = 50");
        const int cod = NotaAberta(c);
        // The two notes with a FINALIDADE refer to an earlier note, whose key has to be stored
        // before sending; the CFOP case needs none.
        if (c.contains("FINALIDADE"))
            nfe::TServicoNFe(sessao).InsereReferencia(cod, "15260511222333000181550010000001231000001234");
        const auto r = Transmite(cod);
        SCOPED_TRACE(c.firstKey().toStdString());
        // A rejected note would leave the stock at 50 too, so the checks below only mean something
        // once the note is known to be authorised.
        ASSERT_EQ(r.Situacao, "2") << r.Mensagem.toStdString();
        EXPECT_DOUBLE_EQ(Estoque(1), 50);
        EXPECT_DOUBLE_EQ(Fiscal(1), 50);
    }
    // the same register's CFOP moving stock takes the goods out of both
    Exec("UPDATE CFOP SET MOV_ES = 'S' WHERE CODIGO = 5949");
    // The last round left both stocks at 50, so no reset is needed. The CFOP is the same as in
    // that round, which leaves MOV_ES as the only cause of the movement.
    EXPECT_EQ(Transmite(NotaAberta({{"CFOP", 5949}})).Situacao, "2");
    EXPECT_DOUBLE_EQ(Estoque(1), 48);
    EXPECT_DOUBLE_EQ(Fiscal(1), 48);
}
