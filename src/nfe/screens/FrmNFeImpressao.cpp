// The entry form's component with its DANFE and mail, its configuration, the preview, the
// printout, the mail after authorisation and the status pop-up.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/MailDFe.h"
#include "dfe/ParametrosNFe.h"
#include "dfe/screens/DmNFe.h"
#include "dfe/screens/FrmStatus.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ImpressaoNFe.h"
#include "nfe/StatusNFe.h"
#include "nfe/screens/FrmNFe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qelt::nfe {

namespace fn = qelt::fiscal::nfe;

TfrmNFe::~TfrmNFe() {
    // "Qtde:" or "Preço Unit.:" losing the focus as the window goes must not recalculate
    ui::SoltaFilhos(*this);
}

void TfrmNFe::criaComponente() {
    componente_ = std::make_unique<fn::TVizeNFe>();
    VIZeNFeDANFeRL1_ = std::make_unique<printouts::danfe::TVizeNFeDANFeA4>();
    VIZeNFeDANFeRL1_->MostraPreview = true;
    // quantities and unit prices with 2 decimals (the A4 layout's margins are 5 mm all round)
    VIZeNFeDANFeRL1_->Casas = {2, 2};
    VIZeMail1_ = std::make_unique<dfe::TMailDFe>();
    net::TVizeMail& m = VIZeMail1_->Mail;
    m.Host = QStringLiteral("127.0.0.1");
    m.Port = 25;
    m.SetSSL = false;
    m.SetTLS = false;
    m.Tentativas = 3;
    m.Charset = QStringLiteral("UTF-8");
    componente_->SetDANFE(VIZeNFeDANFeRL1_.get());
    componente_->SetMAIL(VIZeMail1_.get());
    componente_->Configuracoes().Geral().SetFormatoAlerta(
        QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    componente_->Configuracoes().WebServices().QuebradeLinha = QStringLiteral("|");
    auto sinais = std::make_unique<TSinaisStatusNFe>();
    sinais->Liga(*componente_);
    connect(sinais.get(), &TSinaisStatusNFe::StatusAlterado, this, &TfrmNFe::VIZeNFeStatusChange);
    sinaisStatus_ = std::move(sinais);
    connect(btnVisualizar, &QPushButton::clicked, this, &TfrmNFe::cxPreviewClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmNFe::cxImprimirClick);
    ConfiguraComponente();
}

void TfrmNFe::ConfiguraComponente() {
    // the data module is created with the program; a form opened without it keeps the
    // component as it stands
    if (!dfe::dmNFe || !core::Dados) return;
    dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFe"),
                             dfe::TOpcoesConfiguraNFe::FormularioNFe(componente_.get()));
}

void TfrmNFe::cxPreviewClick() {
    if (!btnVisualizar->isEnabled() || btnVisualizar->isHidden()) return;
    btnVisualizar->setEnabled(false);
    Recarrega();
    pgcPaginas->setCurrentIndex(0);
    repaint();
    TOpcoesMontagem op;
    op.FormaAntiga = forma_ == TFormaNFe::Antiga;
    op.VendaPresencial = forma_ == TFormaNFe::Principal ? actVendaPresencial->isChecked()
                                                        : !edtCodPresencial->text().trimmed().isEmpty();
    protege([&] {
        TServicoImpressaoNFe servico(contexto_.Sessao());
        componente_->NotasFiscais().Clear();
        const TImpressaoNFe r = servico.Visualizacao(*componente_, nota_.I("CODIGO"), op);
        if (!r.Mensagem.isEmpty()) {
            ui::ShowMessage(r.Mensagem);
            return;
        }
        nota_ = servico_.AbreNota(nota_.I("CODIGO"));
        if (!r.Imprime) return;
        componente_->NotasFiscais().Clear();
        componente_->NotasFiscais().LoadFromString(r.XML);
        componente_->NotasFiscais().Imprimir();
        VIZeNFeDANFeRL1_->PathPDF = r.PathPDF;
        componente_->NotasFiscais().ImprimirPDF();
    });
    btnVisualizar->setEnabled(true);
}

void TfrmNFe::cxImprimirClick() {
    if (!btnImprimir->isEnabled()) return;
    protege([&] {
        const TImpressaoNFe r = TServicoImpressaoNFe(contexto_.Sessao()).Impressao(nota_.I("CODIGO"));
        if (!r.Imprime) return;
        componente_->NotasFiscais().Clear();
        componente_->NotasFiscais().LoadFromString(r.XML);
        componente_->NotasFiscais().Imprimir();
        VIZeNFeDANFeRL1_->PathPDF = r.PathPDF;
        if (r.ComPDF) componente_->NotasFiscais().ImprimirPDF();
        if (r.GravaXML) componente_->NotasFiscais().GravarXML();
    });
}

void TfrmNFe::EnviaEmailNFe() {
    const TEmailNFe e = TServicoImpressaoNFe(contexto_.Sessao()).Email(nota_.I("CODIGO"));
    if (!e.Envia) return;
    componente_->NotasFiscais().Clear();
    componente_->NotasFiscais().LoadFromString(e.XML);
    if (componente_->NotasFiscais().Count() == 0)
        throw Exception(QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
    // the account as the settings row keeps it, the password deciphered
    core::TEmail conta;
    if (core::Dados) {
        core::TDados& d = *core::Dados;
        d.qryConfig.Close();
        d.qryConfig.ParamByName(QStringLiteral("EMPRESA"))
            .SetAsInteger(nota_.I("FKEMPRESA") ? nota_.I("FKEMPRESA") : d.idEmpresa);
        d.qryConfig.Open();
        d.CarregaConfigEmail(conta);
    }
    net::TVizeMail& m = VIZeMail1_->Mail;
    m.FromName = e.Remetente;
    m.Host = conta.servidor;
    bool portaOk = false;
    const int porta = conta.porta.trimmed().toInt(&portaOk);
    m.Port = portaOk ? porta : 25;
    m.Username = conta.usuario.toLower();
    m.From = conta.usuario.toLower();
    m.Password = conta.Senha;
    m.IsHTML = false;
    // one flag in the settings switches both
    m.SetSSL = conta.SSL;
    m.SetTLS = conta.SSL;
    m.ConfirmacaoLeitura = true;
    componente_->NotasFiscais().Items(0).EnviarEmail(e.Para, e.Assunto, e.Corpo, true);
}

void TfrmNFe::VIZeNFeStatusChange(int /*status*/) {
    // the program's one pop-up is the data module's; it reads the status off the component
    if (dfe::dmNFe)
        dfe::dmNFe->VIZeNFeStatusChange(*componente_);
    else
        QApplication::processEvents();
}

} // namespace qelt::nfe
