// The fiscal tables' commands: the IBPT import and the taxation rules by NCM, as tabs; the SPED
// file mailed to the accountant.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/FrmEmail.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "registers/fiscais/screens/BuscaTribNCM.h"
#include "registers/fiscais/screens/FrmIBPT.h"
#include "reports/EnvioSped.h"

#include <QDate>
#include <QLineEdit>
#include <QListWidget>

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFiscais() {
    Comandos.Tela<registers::TfrmIBPT>("MnIBPT", TModoTela::Aba, TChave::Define);
    for (const char* chave : {"MnTribNCM", "MNTribNCM"})
        Comandos.Tela<registers::TfrmBuscaTribNCM>(QString::fromLatin1(chave), TModoTela::Aba,
                                                   TChave::Define);
    Comandos.Registra("MnEnviarSped", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnEnviarSped"));
        const reports::TEnvioSped envio =
            reports::PreparaEnvioSped(core::SessaoAtual(), os::ProgramFolder(), core::SessaoAtual().Hoje());
        nfe::TFrmEmail form(this);
        form.vNome = envio.Remetente;
        form.vTipo = QStringLiteral("SPED");
        form.vTituloAnexo = QStringLiteral("SPED");
        form.eNotaFiscal = false;
        form.AnexaArquivo = true;
        form.edtEmail->setText(envio.Para);
        form.EdtAssunto->setText(envio.Assunto);
        form.edtMensagem->setText(envio.Mensagem);
        // the last file generated is offered; "Excluir Anexo" takes it off, "Adicionar" another
        if (!envio.Arquivo.isEmpty()) form.LstAnexo->addItem(envio.Arquivo);
        ui::ExecModal(form);
    });
}

} // namespace qelt::mainwindow
