#include "VizeSATMFe_integrador.h"
#include "Integrador.h"
#include "VFPe.h"
#include "VizeSAT.h"

#include <QRegularExpression>

namespace qelt::fiscal::sat {

namespace {
QString TextoMFe(const QByteArray& b) {
    return QString::fromUtf8(b);
}
QString ParametroMFe(const char* nome, const QString& valor) {
    return QString::fromLatin1(nome) + QLatin1Char('=') + valor;
}
} // namespace

TVizeSATMFe_integrador_XML::TVizeSATMFe_integrador_XML(TVizeSAT* AOwner)
    : TVizeSATClass(AOwner), FIntegrador(AOwner->Integrador()) {
    if (!FIntegrador) throw EVizeSATErro(QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    FOldOnGetNumeroSessao = FIntegrador->OnGetNumeroSessao;
    FOldOnGravarLog = FIntegrador->OnGravarLog;
    FIntegrador->OnGetNumeroSessao = [this](int& n) { n = fpOwner->numeroSessao(); };
    FIntegrador->OnGravarLog = [this](const QString& linha, bool& tratado) {
        // the integrator writes the whole request: keep the secrets out of the SAT log
        QString texto = TVizeSAT::MascararSignAC(linha);
        const QString codigo = Codigo();
        if (!codigo.isEmpty()) texto.replace(codigo, QStringLiteral("***"));
        fpOwner->DoLog(texto);
        tratado = true;
    };
    fpModeloStr = QStringLiteral("MFe_Integrador_XML");
}

TVizeSATMFe_integrador_XML::~TVizeSATMFe_integrador_XML() {
    if (!FIntegrador) return;
    FIntegrador->OnGetNumeroSessao = FOldOnGetNumeroSessao;
    FIntegrador->OnGravarLog = FOldOnGravarLog;
}

QString TVizeSATMFe_integrador_XML::Codigo() const {
    return TextoMFe(GetCodigoDeAtivacao());
}

QString TVizeSATMFe_integrador_XML::FormatarCDATA(const QString& xml, const QString& AFim) {
    QString r = xml;
    r.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (!r.trimmed().isEmpty()) {
        while (r.contains(QLatin1String("  ")))
            r.replace(QLatin1String("  "), QLatin1String(" "));
        r.replace(QLatin1String("> <"), QLatin1String("><"));
    }
    return QStringLiteral("<![CDATA[") + r + AFim;
}

QByteArray TVizeSATMFe_integrador_XML::Comando(const QString& metodo, const QStringList& parametros) {
    if (!FIntegrador) throw EVizeSATErro(QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    FIntegrador->Clear();
    FIntegrador->NomeComponente = QStringLiteral("MF-e");
    FIntegrador->NomeMetodo = metodo;
    FIntegrador->Parametros() << parametros;
    return FIntegrador->Enviar(true).toUtf8();
}

QByteArray TVizeSATMFe_integrador_XML::AssociarAssinatura(const QByteArray& CNPJvalue,
                                                          const QByteArray& assinaturaCNPJs) {
    return Comando(QStringLiteral("AssociarAssinatura"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()),
                    ParametroMFe("cnpjValue", TextoMFe(CNPJvalue)),
                    ParametroMFe("assinaturaCNPJs", TextoMFe(assinaturaCNPJs))});
}

QByteArray TVizeSATMFe_integrador_XML::AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF) {
    return Comando(QStringLiteral("AtivarMFe"),
                   {ParametroMFe("subComando", QString::number(subComando)),
                    ParametroMFe("codigoDeAtivacao", Codigo()), ParametroMFe("CNPJ", TextoMFe(CNPJ)),
                    ParametroMFe("cUF", QString::number(cUF))});
}

QByteArray TVizeSATMFe_integrador_XML::AtualizarSoftwareSAT() {
    return Comando(QStringLiteral("AtualizarSoftwareMFe"), {ParametroMFe("codigoDeAtivacao", Codigo())});
}

QByteArray TVizeSATMFe_integrador_XML::BloquearSAT() {
    return Comando(QStringLiteral("BloquearMFe"), {ParametroMFe("codigoDeAtivacao", Codigo())});
}

QByteArray TVizeSATMFe_integrador_XML::CancelarUltimaVenda(const QByteArray& chave,
                                                           const QByteArray& dadosCancelamento) {
    const QString digitos = TextoMFe(chave).remove(QRegularExpression(QStringLiteral("\\D")));
    return Comando(QStringLiteral("CancelarUltimaVenda"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()), ParametroMFe("chave", digitos),
                    ParametroMFe("dadosCancelamento", FormatarCDATA(TextoMFe(dadosCancelamento)))});
}

QByteArray TVizeSATMFe_integrador_XML::ComunicarCertificadoICPBRASIL(const QByteArray& certificado) {
    return Comando(
        QStringLiteral("ComunicarCertificadoICPBRASIL"),
        {ParametroMFe("codigoDeAtivacao", Codigo()), ParametroMFe("certificado", TextoMFe(certificado))});
}

QByteArray TVizeSATMFe_integrador_XML::ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao) {
    return Comando(QStringLiteral("ConfigurarInterfaceDeRedeMFE"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()),
                    ParametroMFe("dadosConfiguracao",
                                 FormatarCDATA(TextoMFe(dadosConfiguracao), QStringLiteral("|||]]>")))});
}

QByteArray TVizeSATMFe_integrador_XML::ConsultarNumeroSessao(int cNumeroDeSessao) {
    return Comando(QStringLiteral("ConsultarNumeroSessao"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()),
                    ParametroMFe("cNumeroDeSessao", QString::number(cNumeroDeSessao))});
}

QByteArray TVizeSATMFe_integrador_XML::ConsultarSAT() {
    return Comando(QStringLiteral("ConsultarMFe"), {});
}

QByteArray TVizeSATMFe_integrador_XML::ConsultarStatusOperacional() {
    return Comando(QStringLiteral("ConsultarStatusOperacionalMFE"),
                   {ParametroMFe("codigoDeAtivacao", Codigo())});
}

QByteArray TVizeSATMFe_integrador_XML::DesbloquearSAT() {
    return Comando(QStringLiteral("DesbloquearMFe"), {ParametroMFe("codigoDeAtivacao", Codigo())});
}

QByteArray TVizeSATMFe_integrador_XML::EnviarDadosVenda(const QByteArray& dadosVenda) {
    return Comando(QStringLiteral("EnviarDadosVenda"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()),
                    ParametroMFe("dadosVenda", FormatarCDATA(TextoMFe(dadosVenda))),
                    ParametroMFe("nrDocumento", QString::number(GetNumeroSessao()))});
}

QByteArray TVizeSATMFe_integrador_XML::ExtrairLogs() {
    return Comando(QStringLiteral("ExtrairLogs"), {ParametroMFe("codigoDeAtivacao", Codigo())});
}

QByteArray TVizeSATMFe_integrador_XML::TesteFimAFim(const QByteArray& dadosVenda) {
    return Comando(QStringLiteral("TesteFimAFim"),
                   {ParametroMFe("codigoDeAtivacao", Codigo()),
                    ParametroMFe("dadosVenda", FormatarCDATA(TextoMFe(dadosVenda)))});
}

QByteArray TVizeSATMFe_integrador_XML::TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia,
                                                              int opcao, const QByteArray& novoCodigo) {
    const QString codigo =
        codigoDeAtivacaoOuEmergencia.isEmpty() ? Codigo() : TextoMFe(codigoDeAtivacaoOuEmergencia);
    return Comando(QStringLiteral("TrocarCodigoDeAtivacao"),
                   {ParametroMFe("codigoDeAtivacao", codigo), ParametroMFe("opcao", QString::number(opcao)),
                    ParametroMFe("novoCodigo", TextoMFe(novoCodigo)),
                    ParametroMFe("confNovoCodigo", TextoMFe(novoCodigo))});
}

template <typename Resposta, typename Chamada>
std::unique_ptr<Resposta> TVizeSATMFe_integrador_XML::Pagamento(const QString& log, Chamada chamada) {
    if (!FIntegrador) throw EVizeSATErro(QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    fpOwner->DoLog(log);
    fpOwner->IniciaComando();
    std::unique_ptr<Resposta> resposta;
    try {
        resposta = chamada();
    } catch (...) {
        fpOwner->FinalizaComando(QByteArray());
        throw;
    }
    fpOwner->FinalizaComando(resposta ? resposta->XML().toUtf8() : QByteArray());
    return resposta;
}

std::unique_ptr<TRespostaPagamento>
TVizeSATMFe_integrador_XML::EnviarPagamento(TEnviarPagamento& Pagamento_) {
    return Pagamento<TRespostaPagamento>(QStringLiteral("EnviarPagamento"),
                                         [&] { return FIntegrador->EnviarPagamento(Pagamento_); });
}

std::unique_ptr<TRespostaStatusPagamento>
TVizeSATMFe_integrador_XML::EnviarStatusPagamento(TStatusPagamento& StatusPagamento) {
    return Pagamento<TRespostaStatusPagamento>(QStringLiteral("EnviarStatusPagamento"), [&] {
        return FIntegrador->EnviarStatusPagamento(StatusPagamento);
    });
}

std::unique_ptr<TRespostaVerificarStatusValidador>
TVizeSATMFe_integrador_XML::VerificarStatusValidador(TVerificarStatusValidador& AVerificarStatusValidador) {
    return Pagamento<TRespostaVerificarStatusValidador>(QStringLiteral("VerificarStatusValidador"), [&] {
        return FIntegrador->VerificarStatusValidador(AVerificarStatusValidador);
    });
}

std::unique_ptr<TRetornoRespostaFiscal>
TVizeSATMFe_integrador_XML::RespostaFiscal(TRespostaFiscal& ARespostaFiscal) {
    return Pagamento<TRetornoRespostaFiscal>(QStringLiteral("RespostaFiscal"),
                                             [&] { return FIntegrador->RespostaFiscal(ARespostaFiscal); });
}

} // namespace qelt::fiscal::sat
