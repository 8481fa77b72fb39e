/*
 * Builds a complete NF-e environment for a test: a temporary database with its settings rows, an
 * application data module on top of it, and the NF-e module talking to an in-process authority.
 * SetUp runs in dependency order, since the data module connects through the ini file and the NF-e
 * module takes its component from the data module's context. The helpers then change settings
 * rows, script the authority's SOAP answers, sign notes and read back what was printed. A test
 * normally edits rows or scripts answers first and then calls the NF-e module, which reads its
 * configuration from the database.
 */
#include "DmNFeFixture.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/xml/NotaTeste.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace qelt;
using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using qelt::fiscal::nfe::teste::EsquemaPL;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

// The process terminator and the modal handler are replaced before any module exists, so a
// start-up failure or a dialog cannot end or block the test run.
void DmNFeFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([](QDialog&) { return 0; });
    // The counter gives each connection of the process its own name: "dfe1" for the first test,
    // "dfe2" for the next.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("dfe" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, UF, CIDADE, TIPO, EMAIL) VALUES (1, "
         "'MERCEARIA', "
         "'MERCEARIA SAO JOAO', '11.222.333/0001-81', 'SP', 'SAO PAULO', 'JURIDICA', 'Loja@Exemplo.com.br')");
    // Banco.ini names the same database file that conn uses, so rows written through Exec are the
    // ones the data module reads. It is closed before TDados is built, which flushes the content
    // to disk.
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    // A fatal failure here leaves SetUp at once and the test body does not run. TearDown still
    // does, with dm null, which reset() accepts.
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    // The company query is reopened and positioned on code 1, so its current record is the row
    // inserted above.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);

    const QString pfx = Pasta("cliente.pfx");
    test::GravarArquivo(
        pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
    const QString schemas = QFileInfo(EsquemaPL(QStringLiteral("nfe_v4.00.xsd"))).path() + u'/';
    // Makes sure the settings row of company 1 exists; Parametro issues plain UPDATEs, which would
    // change nothing without it.
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1) MATCHING (EMPRESA)");
    // TOKEN and SENHACERTIFICADO go through dados->Crypt, so this map can be built only once dados
    // exists. The NF-e and NFC-e columns get separate folders, which lets a test tell from a path
    // which model was configured.
    const QVariantMap valores{
        {"VERSAONFE", 3},
        {"VERSAOQRCODE", 2},
        {"TIPO_EMISSAO", 1},
        {"CRYPTLIB", "1"},
        {"HTTPLIB", "3"},
        {"XMLSIGN", "4"},
        {"SSL_TIPO", 5},
        {"AMBIENTE", 1},
        {"UF", "SP"},
        {"IDTOKEN", "1"},
        {"TOKEN", dados->Crypt("C", "0123456789ABCDEF0123456789ABCDEF")},
        {"SENHACERTIFICADO", dados->Crypt("C", QString::fromLatin1(fiscal::teste::kSenha))},
        {"CAMINHO_CERTIFICADO", pfx},
        {"PATHSALVARNFE", Pasta("nfe/docs")},
        {"PATHSCHEMAS_NFE", schemas},
        {"PATHENVIADA_NFE", Pasta("nfe/notas")},
        {"PATHINUTI_NFE", Pasta("nfe/inu")},
        {"PATHEVENTO_NFE", Pasta("nfe/eventos")},
        {"PATHSALVAR", Pasta("nfce/docs")},
        {"PATHSCHEMAS", schemas},
        {"PATHNFE", Pasta("nfce/notas")},
        {"PATHINUTI", Pasta("nfce/inu")},
        {"PATHEVENTO", Pasta("nfce/eventos")},
        {"PATHPDF", Pasta("pdf")},
        {"PATHPDF_NFE", Pasta("pdfnfe")},
    };
    for (auto it = valores.begin(); it != valores.end(); ++it)
        Parametro(it.key(), it.value());
    for (const char* p : {"pdf", "pdfnfe"})
        QDir().mkpath(Pasta(QLatin1String(p)));
    // The row is keyed by this computer's name, and its port is a plain file, the one Impresso
    // reads back.
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPOIMPRESSORA, MODELO, PORTA, COLUNAS) VALUES (:N, "
         "'2', "
         "'EPSON', :P, 48) MATCHING (NOME)",
         {{"N", os::ComputerName()}, {"P", Pasta("Impressora.bin")}});

    // Built after the settings and terminal rows are in place. The adjustments below go straight
    // to the component, as these values are not taken from the row written above.
    dm = std::make_unique<dfe::TdmNFe>(nullptr, &dados->Contexto()); // as the program builds it
    TVizeNFe& c = dm->VIZeNFe;
    c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
    c.Configuracoes().WebServices().SetTimeOut(60000);
    c.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(tzPCN);
    // The placeholders are the loopback base address and a per-model folder: with "sp" the first
    // entry ends in "/ws/sp/status", with "nfce-sp" in "/ws/nfce-sp/status". Requests of the two
    // models therefore go to different paths.
    const QString base = aut.srv.Url(QStringLiteral("/ws/"));
    const QString servicos =
        QStringLiteral("NfeStatusServico_4.00=%1%2/status\nNfeAutorizacao_4.00=%1%2/autorizacao\n"
                       "NFeRetAutorizacao_4.00=%1%2/retautorizacao\nNfeConsultaProtocolo_4.00=%1%2/consulta\n"
                       "NfeInutilizacao_4.00=%1%2/inutilizacao\nRecepcaoEvento_4.00=%1%2/evento\n"
                       "NfeConsultaCadastro_4.00=%1%2/cadastro\n");
    const QString tabela = QStringLiteral("[NFe_SP_H]\n") + servicos.arg(base, QStringLiteral("sp")) +
                           QStringLiteral("[NFCe_SP_H]\n") + servicos.arg(base, QStringLiteral("nfce-sp")) +
                           QStringLiteral("URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                                          "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/"
                                          "consulta\n");
    const QString arquivo = Pasta("servicos.ini");
    test::GravarArquivo(arquivo, tabela.toUtf8());
    c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    c.Configuracoes().Arquivos().SetIniServicos(arquivo);
    // Entries already loaded are dropped before the table is read, so the addresses in use come
    // from the file just written.
    c.Configuracoes().WebServices().Params.clear();
    c.CarregarIniParams(false);
    // A fixed clock of 10 March 2026, 10:16, matches the dates in the scripted answers and keeps
    // results independent of the day of the run.
    c.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };
}

// Tears down in reverse order of construction: dm works on a component owned by the context of
// dados, so it must go first. The process-wide hooks are cleared last and still cover the
// destructors.
void DmNFeFixture::TearDown() {
    dm.reset();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant DmNFeFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int DmNFeFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

// The column name is joined into the statement while the value is bound. An invalid QVariant
// stores NULL, which is how tests express an empty setting.
void DmNFeFixture::Parametro(const QString& coluna, const QVariant& valor) {
    Exec("UPDATE VENDAS_PARAMETROS SET " + coluna + " = :V WHERE EMPRESA = 1", {{"V", valor}});
}

void DmNFeFixture::Terminal(const QString& coluna, const QVariant& valor) {
    Exec("UPDATE VENDAS_TERMINAIS SET " + coluna + " = :V WHERE NOME = :N",
         {{"V", valor}, {"N", os::ComputerName()}});
    // Closing the query makes its next opening read the changed row instead of the record already
    // fetched.
    dados->qryTerminal.Close();
}

QByteArray DmNFeFixture::Impresso() const {
    QFile f(pasta.filePath("Impressora.bin"));
    // A file that does not exist yet gives an empty array, so "nothing printed" needs no separate
    // check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString DmNFeFixture::NotaAssinada(int modelo, int nNF, QString* chave, QString* digest,
                                   const QString& destinatario) {
    // Configures the module for the note's own model first; a later call for the other model has
    // to configure again.
    dm->ConfiguraNFe(modelo == 65 ? QStringLiteral("NFCe") : QStringLiteral("NFe"));
    TVizeNFe& c = dm->VIZeNFe;
    c.NotasFiscais().Clear();
    NotaFiscal& n = c.NotasFiscais().Add();
    test::PreencherNota(n.NFe(), modelo);
    n.NFe().Ide.nNF = nNF;
    n.NFe().Ide.tpAmb = taHomologacao;
    // The recipient must be replaced before Assinar, because the signature covers the note's
    // content.
    if (!destinatario.isEmpty()) n.NFe().Dest.CNPJCPF = destinatario;
    n.Assinar();
    // Key, digest and XML are copied out before Clear(), which ends the life of the note that n
    // refers to.
    if (chave) *chave = n.NumID();
    if (digest) *digest = n.NFe().signature.DigestValue;
    const QString xml = n.XMLAssinado();
    c.NotasFiscais().Clear();
    return xml;
}

// Takes the key from the request and echoes it, so one script serves different notes. The digest
// is captured by value because the handler outlives this call. With 217 no protocol is attached;
// other codes carry the authorisation protocol, status 100, number 135260000000077, even when
// cStat is 101.
void DmNFeFixture::SituacaoResponde(int cStat, const QString& digest) {
    aut.Roteiro("nfeConsultaNF", [cStat, digest](const TPedidoSoap& p) {
        static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
        const QString chave = re.match(QString::fromUtf8(p.dados)).captured(1);
        TRespostaSoap r;
        r.corpo = qelt::fiscal::nfe::teste::RetornoSituacao(
            cStat, chave,
            cStat == 217 ? QByteArray()
                         : qelt::fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100,
                                                                  QStringLiteral("135260000000077")));
        return r;
    });
}

void DmNFeFixture::EventosRespondem(int cStat) {
    aut.Roteiro("nfeRecepcaoEvento", [cStat](const TPedidoSoap& p) {
        // Relies on chNFe, dhEvento and tpEvento standing next to each other in the request. An
        // event laid out otherwise gets no retEvento in the answer.
        static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe><dhEvento>[^<]*</dhEvento>"
                                                          "<tpEvento>(\\d{6})</tpEvento>"));
        QByteArray entradas;
        // Only 135 counts as registered and brings a protocol number. Other codes, 501 or 573
        // alike, share the same rejection text, so tests see the cancellation wording even for a
        // correction letter.
        const bool ok = cStat == 135;
        for (auto it = re.globalMatch(QString::fromUtf8(p.dados)); it.hasNext();) {
            const auto m = it.next();
            entradas +=
                "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35"
                "</cOrgao><cStat>" +
                QByteArray::number(cStat) + "</cStat><xMotivo>" +
                (ok ? QByteArray("Evento registrado e vinculado a NF-e")
                    : QByteArray("Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação")) +
                "</xMotivo><chNFe>" + m.captured(1).toLatin1() + "</chNFe><tpEvento>" +
                m.captured(2).toLatin1() +
                "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-10T10:20:00-03:00"
                "</dhRegEvento>" +
                (ok ? QByteArray("<nProt>135260000000901</nProt>") : QByteArray()) +
                "</infEvento></retEvento>";
        }
        TRespostaSoap r;
        // The batch itself is reported as processed, 128, whatever cStat is: a rejection appears
        // only in the inner event results.
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeRecepcaoEvento4",
            "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
            "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao>"
            "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>" +
                entradas + "</retEnvEvento>");
        return r;
    });
}

// Catches the library's Exception only; anything else reaches the test framework as a failure. The
// closing marker makes a call that raised nothing differ from any expected message.
QString DmNFeFixture::Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}
