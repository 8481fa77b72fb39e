#include "pos/pagamento/screens/FrmTEF.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/pagamento/ConfigTEF.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

QString arquivoInstalacaoTef() {
    return os::ProgramFolder() + QStringLiteral("/Instalacao.ini");
}

} // namespace

TFrmTEF::TFrmTEF(core::TContextoAplicacao& contexto, QWidget* parent) : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("TFrmTEF"));
    setWindowTitle(QStringLiteral("TEF"));
    auto* raiz = new QVBoxLayout(this);
    pMensagem = new QWidget;
    pMensagem->setObjectName(QStringLiteral("pMensagem"));
    auto* lm = new QHBoxLayout(pMensagem);
    auto* op = new QGroupBox(QStringLiteral("Mensagem Operador"));
    pMensagemOperador = new QLabel;
    pMensagemOperador->setObjectName(QStringLiteral("pMensagemOperador"));
    (new QVBoxLayout(op))->addWidget(pMensagemOperador);
    auto* cl = new QGroupBox(QStringLiteral("Mensagem Cliente"));
    pMensagemCliente = new QLabel;
    pMensagemCliente->setObjectName(QStringLiteral("pMensagemCliente"));
    (new QVBoxLayout(cl))->addWidget(pMensagemCliente);
    lm->addWidget(op);
    lm->addWidget(cl);
    pMensagem->hide();
    raiz->addWidget(pMensagem);
    pLogs = new QWidget;
    pLogs->setObjectName(QStringLiteral("pLogs"));
    auto* ll = new QHBoxLayout(pLogs);
    mLog = new QPlainTextEdit;
    mLog->setObjectName(QStringLiteral("mLog"));
    mLog->setReadOnly(true);
    mImpressao = new QPlainTextEdit;
    mImpressao->setObjectName(QStringLiteral("mImpressao"));
    mImpressao->setReadOnly(true);
    QFont fixa(QStringLiteral("Lucida Console"));
    fixa.setStyleHint(QFont::Monospace);
    mImpressao->setFont(fixa);
    sbLimparLog = new QPushButton(QStringLiteral("Limpar"));
    sbLimparLog->setObjectName(QStringLiteral("sbLimparLog"));
    ll->addWidget(mLog);
    ll->addWidget(mImpressao);
    ll->addWidget(sbLimparLog);
    raiz->addWidget(pLogs);
    connect(sbLimparLog, &QPushButton::clicked, this, [this] { mLog->clear(); });
    FormCreate();
}

void TFrmTEF::FormCreate() {
    VIZeTEFD1.EsperaSTS = 7;
    VIZeTEFD1.PayGoWeb.SuportaViasDiferenciadas = true;
    VIZeTEFD1.PayGoWeb.UtilizaSaldoTotalVoucher = false;
    VIZeTEFD1.PayGoWeb.ConfirmarTransacoesPendentes = true;
    VIZeTEFD1.ArquivoConfiguracao = arquivoInstalacaoTef();
    VIZeTEFD1.PastaBackup = os::ProgramFolder() + QStringLiteral("/TEF");
    VIZeTEFD1.OnExibeMsg = [this](const QString& o, const QString& c) { VIZeTEFD1ExibeMsg(o, c); };
    VIZeTEFD1.OnComandaECF = [this](const QString& o) { VIZeTEFD1ComandaECF(o); };
    VIZeTEFD1.OnComandaECFAbreVinculado = [this] { VIZeTEFD1ComandaECFAbreVinculado(); };
    VIZeTEFD1.OnComandaECFImprimeVia = [this](const QStringList& l, int v) {
        VIZeTEFD1ComandaECFImprimeVia(l, v);
    };
    VIZeTEFD1.OnInfoECF = [this](const QString& i) { return VIZeTEFD1InfoECF(i); };
    VIZeTEFD1.OnAguardaResp = [this](int s, bool& i) { VIZeTEFD1AguardaResp(s, i); };
    VIZeTEFD1.OnBloqueiaMouseTeclado = [this](bool b) { VIZeTEFD1BloqueiaMouseTeclado(b); };
    VIZeTEFD1.OnGravarLog = [this](const QString& l) { VIZeTEFD1GravarLog(l); };
}

void TFrmTEF::ConfigurarTEF(const QString& log, bool viaReduzida, const QString& versao,
                            const QString& aplicacao, const QString& registro, const QString& softHouse,
                            int maxCartoes, bool multiplosCartoes, double trocoMaximo) {
    VIZeTEFD1.ArqLOG = log;
    VIZeTEFD1.TrocoMaximo = trocoMaximo;
    VIZeTEFD1.ImpressaoViaClienteReduzida = viaReduzida;
    VIZeTEFD1.SetMultiplosCartoes(multiplosCartoes);
    VIZeTEFD1.SetNumeroMaximoCartoes(maxCartoes);
    VIZeTEFD1.ConfirmarAntesDosComprovantes = true;
    VIZeTEFD1.ExibirMsgAutenticacao = true;
    VIZeTEFD1.Identificacao = {softHouse.trimmed(), registro.trimmed(), aplicacao.trimmed(),
                               versao.trimmed()};
    VIZeTEFD1.PayGoWeb.SuportaViasDiferenciadas = true;
    VIZeTEFD1.PayGoWeb.ConfirmarTransacoesPendentes = true;
    VIZeTEFD1.PayGoWeb.UtilizaSaldoTotalVoucher = true;
    VIZeTEFD1.SetAutoEfetuarPagamento(false);
    VIZeTEFD1.SetAutoFinalizarCupom(false);
}

void TFrmTEF::ConfigurarTEF(const TConfigTEF& c) {
    ConfigurarTEF(c.Log, c.ViaReduzida, c.Versao, c.Aplicacao, c.Registro, c.SoftHouse, c.MaxCartoes,
                  c.MultiplosCartoes, c.TrocoMaximo);
}

void TFrmTEF::AtivarTEF(int tipo) {
    AdicionarLog(QStringLiteral("- AtivarTEF"));
    VIZeTEFD1.Inicializar(static_cast<devices::TTefTipo>(tipo));
}

QString TFrmTEF::CapturarCPF() {
    if (VIZeTEFD1.GPAtual() == devices::TTefTipo::TEFCliSiTef) {
        const platform::TIniFile ini(arquivoInstalacaoTef());
        VIZeTEFD1.CliSiTef.PinPadIdentificador =
            ini.ReadString(QStringLiteral("TEFCliSiTef"), QStringLiteral("PinPadIdentificador"), {}).left(18);
        VIZeTEFD1.CliSiTef.PinPadChaveAcesso =
            ini.ReadString(QStringLiteral("TEFCliSiTef"), QStringLiteral("PinPadChaveAcesso"), {}).left(74);
    }
    return VIZeTEFD1.CDP(QStringLiteral("F"));
}

void TFrmTEF::AdicionarLog(const QString& texto) {
    mLog->appendPlainText(texto);
}

void TFrmTEF::LimparOperacao() {
    valores_[0] = valores_[1] = valores_[2] = 0;
}

void TFrmTEF::btAdministrativoClick() {
    AdicionarLog(QStringLiteral("- btAdministrativoClick"));
    LimparOperacao();
    Operacao = 5;
    try {
        const TConfigTEF c = LeConfigTEF(contexto_.Sessao());
        ConfigurarTEF(c);
        AtivarTEF(c.Gerenciador);
        VIZeTEFD1.ADM();
    } catch (...) {
        Operacao = 6;
        throw;
    }
    Operacao = 6;
}

void TFrmTEF::VIZeTEFD1ExibeMsg(const QString& operador, const QString& cliente) {
    pMensagemOperador->setText(operador);
    pMensagemCliente->setText(cliente);
    pMensagem->setVisible(!operador.isEmpty() || !cliente.isEmpty());
    if (!operador.isEmpty()) ui::ShowMessage(operador);
}

void TFrmTEF::VIZeTEFD1ComandaECF(const QString& operacao) {
    AdicionarLog(QStringLiteral("ComandaECF: ") + operacao);
}

void TFrmTEF::VIZeTEFD1ComandaECFAbreVinculado() {
    mImpressao->clear();
}

void TFrmTEF::VIZeTEFD1ComandaECFImprimeVia(const QStringList& linhas, int via) {
    mImpressao->appendPlainText(QStringLiteral("Via %1").arg(via));
    for (QString l : linhas) {
        if (l.startsWith('"') && l.endsWith('"') && l.size() >= 2) l = l.mid(1, l.size() - 2);
        mImpressao->appendPlainText(l);
    }
}

QString TFrmTEF::VIZeTEFD1InfoECF(const QString&) {
    return {}; // no fiscal printer: the sale's documents are electronic
}

void TFrmTEF::VIZeTEFD1AguardaResp(int, bool& interromper) {
    interromper = false;
}

void TFrmTEF::VIZeTEFD1BloqueiaMouseTeclado(bool bloqueia) {
    if (bloqueia)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFrmTEF::VIZeTEFD1GravarLog(const QString& linha) {
    AdicionarLog(linha);
}

TAbreTelaVenda AbreTEF() {
    return [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& e) -> QVariantMap {
        TFrmTEF tef(contexto, dono);
        if (e.value("Operacao").toString() == QLatin1String("CapturarCPF")) {
            const TConfigTEF c = LeConfigTEF(contexto.Sessao());
            tef.ConfigurarTEF(c);
            tef.AtivarTEF(c.Gerenciador);
            return {{"CPF", tef.CapturarCPF()}};
        }
        try {
            tef.btAdministrativoClick();
        } catch (const Exception& x) {
            ui::ShowError(x.Message());
        }
        return {};
    };
}

} // namespace qelt::pos
