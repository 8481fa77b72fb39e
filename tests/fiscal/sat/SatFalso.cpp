#include "SatFalso.h"

#include <QFile>

namespace qelt::fiscal::sat::teste {

// Puts the coupon in the seventh field as Base64, whose alphabet has no "|" to disturb the split.
// The other fields are fixed, so the key and the 14.90 total do not follow the coupon given.
QString Resposta6000(const QByteArray& cfe) {
    // numeroSessao|EEEEE|CCCC|mensagem|cod|mensagemSEFAZ|arquivoCFeBase64|timeStamp|chaveConsulta|valorTotalCFe|CPFCNPJValue|assinaturaQRCODE
    return QStringLiteral("{sessao}|06000|0000|Emitido com sucesso + conteúdo notas.|||") +
           QString::fromLatin1(cfe.toBase64()) +
           QStringLiteral("|20240115143052|CFe35240161478004000174599000040190001234829100|14.90||"
                          "vZhN0upo3Y31x6PCnPahq");
}

// Same field order as the sale answer, with the key of the cancellation coupon, not of the sale it
// cancels.
QString Resposta7000(const QByteArray& cfeCanc) {
    return QStringLiteral(
               "{sessao}|07000|0000|Cupom cancelado com sucesso + conteúdo CF-eSAT cancelado.|||") +
           QString::fromLatin1(cfeCanc.toBase64()) +
           QStringLiteral("|20240115144510|CFe35240161478004000174599000040190001247710025|14.90||"
                          "vZhN0upo3Y31x6PCnPahq");
}

// Has no CCCC field, so the message is third here, not fourth as in the sale answers.
QString Resposta10000() {
    // numeroSessao|EEEEE|mensagem|cod|mensagemSEFAZ|NSERIE|TIPO_LAN|LAN_IP|LAN_MAC|LAN_MASK|LAN_GW|LAN_DNS_1|
    // LAN_DNS_2|STATUS_LAN|NIVEL_BATERIA|MT_TOTAL|MT_USADA|DH_ATUAL|VER_SB|VER_LAYOUT|ULTIMO_CF-e-SAT|
    // LISTA_INICIAL|LISTA_FINAL|DH_CFe|DH_ULTIMA|CERT_EMISSAO|CERT_VENCIMENTO|ESTADO_OPERACAO
    return QStringLiteral(
        "{sessao}|10000|Resposta com Sucesso.|||900004019|IPFIX|10.0.0.20|00:1b:44:11:3a:b7|255.255.255.0|"
        "10.0.0.1|10.0.0.2|10.0.0.3|NAO_CONECTADO|MEDIO|2 GB|120 MB|20240115150000|01.00.00|0.07|"
        "35240161478004000174599000040190001234829100|35240161478004000174599000040190000010000001|"
        "35240161478004000174599000040190001234829100|20240115143052|20240115120000|20230301000000|"
        "20280301000000|3");
}

void SatFalsoTeste::SetUp() {
    ASSERT_TRUE(dir.isValid());
    chamadas_ = dir.filePath(QStringLiteral("chamadas.txt"));
    qputenv("QELT_SAT_CHAMADAS", QFile::encodeName(chamadas_));
    // Starts with an empty script: until a test writes its own, every entry point answers with
    // empty text.
    Roteiro({});
    sat.OnGetcodigoDeAtivacao = [this](QByteArray& c) { c = codigo; };
    sat.OnGetsignAC = [this](QByteArray& c) { c = assinaturaAC; };
    // Gives 1001 to the first command, 1002 to the second, so tests can name the session expected
    // in each call.
    sat.OnGetNumeroSessao = [this](int& n) { n = proximaSessao++; };
    sat.OnGravarLog = [this](const QString& linha, bool& tratado) {
        log << linha;
        tratado = true;
    };
    sat.ConfigArquivos.SetPastaCFeVenda(Pasta(QStringLiteral("Vendas")));
    sat.ConfigArquivos.SetPastaCFeCancelamento(Pasta(QStringLiteral("Cancelamentos")));
    sat.ConfigArquivos.SetPastaEnvio(Pasta(QStringLiteral("Enviado")));
}

// Removes the paths so that later tests in the same process do not use a deleted folder.
void SatFalsoTeste::TearDown() {
    qunsetenv("QELT_SAT_ROTEIRO");
    qunsetenv("QELT_SAT_CHAMADAS");
}

void SatFalsoTeste::Roteiro(const QStringList& linhas) {
    // a new file name per script, so the library starts its answers over
    roteiro_ = dir.filePath(QStringLiteral("roteiro%1.txt").arg(++versaoRoteiro_));
    QFile f(roteiro_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(l.toUtf8() + '\n');
    // Closing writes out the buffered lines before the library can open the file.
    f.close();
    qputenv("QELT_SAT_ROTEIRO", QFile::encodeName(roteiro_));
}

// An absent file means no call was recorded and gives an empty list. The split is by line, so a
// call with a multi-line argument takes several entries.
QStringList SatFalsoTeste::Chamadas() const {
    QFile f(chamadas_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Kept apart from SetUp so that a test can adjust the component first or name another library.
// Model, library and code page (65001 is UTF-8) are set before the component starts.
void SatFalsoTeste::Inicializar(const char* biblioteca) {
    sat.SetModelo(satDinamico_cdecl);
    sat.SetNomeDLL(QString::fromUtf8(biblioteca));
    sat.Config.PaginaDeCodigo = 65001;
    sat.Inicializar();
}

} // namespace qelt::fiscal::sat::teste
