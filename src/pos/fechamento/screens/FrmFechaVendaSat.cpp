// The closing screen's CF-e SAT issue: the SAT data module configured, the engine's
// sequence run, the sale finished and the screen closed; the issue command of the
// finishing page calls it for the companies that issue through a SAT device.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fiscal/ServicoCFeSat.h"
#include "sat/screens/DMSat.h"

#include <QCoreApplication>

namespace qelt::pos {

bool TfrmFechaVenda::EmiteCFeSAT(const QString& tipoAplicativo, const std::function<void()>& gravaNFCe,
                                 const std::function<void()>& imprimeConfissao) {
    try {
        if (!sat::DMSat) throw ECFeSat(QStringLiteral("Módulo SAT não iniciado!"));
        sat::DMSat->ConfiguraSAT();
        TEmissaoCFeSat e;
        e.Venda = venda_;
        e.IdCaixa = core::Dados ? core::Dados->idCaixa : 0;
        e.TipoAplicativo = tipoAplicativo;
        e.GravaNFCe = gravaNFCe;
        e.ImprimeConfissao = imprimeConfissao;
        e.Aviso = [](const QString& aviso) { ui::ShowError(aviso); };
        e.Progresso = [this] {
            ProgressBar1->show();
            ProgressBar1->setValue(50);
            QCoreApplication::processEvents();
        };
        TServicoCFeSat(contexto_.Sessao(), core::Dados ? core::Dados->Lote : 0)
            .EmiteCFeSAT(sat::DMSat->VIZeSAT1, e);
        ProgressBar1->setValue(100);
    } catch (const EExtratoCFeSat& x) {
        // The CF-e is issued and recorded and the sale finished: only the extract is missing.
        ui::ShowError(x.Message());
    } catch (const Exception& x) {
        ProgressBar1->hide();
        ui::ShowError(x.Message());
        return false;
    }
    vFinalizou = true;
    accept();
    return true;
}

} // namespace qelt::pos
