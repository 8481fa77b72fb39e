#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/devices/VizeTEFD.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qelt::pos {

struct TConfigTEF;

// The TEF manager: the TEF component set up from the terminal's settings, its log and
// the receipts the client prints. The point of sale asks it for the client's
// administrative menu and for a CPF keyed on the PIN pad, nothing else.
class TFrmTEF : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmTEF(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QWidget* pMensagem;
    QLabel *pMensagemOperador, *pMensagemCliente;
    QWidget* pLogs;
    QPlainTextEdit *mLog, *mImpressao;
    QPushButton* sbLimparLog;
    devices::TVizeTEFD VIZeTEFD1;
    int Operacao = 0; // 5 while the administrative menu runs, 6 after

    void ConfigurarTEF(const QString& log, bool viaReduzida, const QString& versao, const QString& aplicacao,
                       const QString& registro, const QString& softHouse, int maxCartoes,
                       bool multiplosCartoes, double trocoMaximo);
    void ConfigurarTEF(const TConfigTEF& c);
    void AtivarTEF(int tipo);
    QString CapturarCPF();
    void AdicionarLog(const QString& texto);
    void LimparOperacao();
    void btAdministrativoClick();

private:
    void FormCreate();
    void VIZeTEFD1ExibeMsg(const QString& operador, const QString& cliente);
    void VIZeTEFD1ComandaECF(const QString& operacao);
    void VIZeTEFD1ComandaECFAbreVinculado();
    void VIZeTEFD1ComandaECFImprimeVia(const QStringList& linhas, int via);
    QString VIZeTEFD1InfoECF(const QString& informacao);
    void VIZeTEFD1AguardaResp(int segundos, bool& interromper);
    void VIZeTEFD1BloqueiaMouseTeclado(bool bloqueia);
    void VIZeTEFD1GravarLog(const QString& linha);
    int valores_[3] = {0, 0, 0};
};

// The opener the sale screens reach as "TFrmTEF": {"Operacao": "CapturarCPF"} answers
// {"CPF": the PIN pad's text}; no operation opens the administrative menu.
TAbreTelaVenda AbreTEF();

} // namespace qelt::pos
