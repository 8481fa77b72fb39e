// The main window's roads to the contingency monitor: "Contigências" always, leaving the program
// only with offline notes of earlier days on a terminal without its own monitor program; and
// the NFC-e list the 2.0 sale screen opens by name.
#include "PrincipalFixture.h"

#include "core/screens/controles/FormMsgConfirmacao.h"
#include "nfce/screens/FrmNFCe.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDate>
#include <QDialog>
#include <QPushButton>

using namespace qelt;

namespace {

// Opens the window as ANA and leaves it running; the tests then fire commands and read `telas`,
// where the monitor appears under its window title and the plain list as "lista".
class MonitorContingencia : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
        // every confirmation answered yes; each NFC-e screen shown is recorded
        ui::SetModalHandler([this](QDialog& d) {
            // The leave command asks for confirmation first. Clicking the button sets the dialog's
            // result, which goes back as if the user had answered.
            if (auto* c = dynamic_cast<core::Tform_msg_confirmacao*>(&d)) {
                c->btn_confirmar->click();
                return d.result();
            }
            if (auto* t = d.findChild<nfce::TfrmNFCe*>()) {
                telas << (t->Monitor ? d.windowTitle() : QStringLiteral("lista"));
                // Thrown after the screen is recorded, so `telas` still shows that the monitor was
                // opened.
                if (falhaNoMonitor) throw Exception(QStringLiteral("falhou no monitor"));
            }
            return 0;
        });
    }
    // Inserts or updates by name, so repeated calls leave one row for this terminal.
    void Terminal(const char* monitor) {
        Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, MONITOR_CONTING) VALUES (:N, :M) MATCHING (NOME)",
             {{"N", dados->NomeTerminal}, {"M", monitor}});
    }
    // The codigo also serves as NUMERO, so the caller must pass a new one for each note.
    void NotaOffline(int codigo, const QDate& data) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, DATA_EMISSAO) VALUES (:C, "
             "1, '1', "
             ":C, 'O', :D)",
             {{"C", codigo}, {"D", data}});
    }
    QStringList telas;
    bool falhaNoMonitor = false;
};

TEST_F(MonitorContingencia, LeavingOpensTheMonitorOnlyForOldOfflineNotesOnATerminalWithoutItsOwnMonitor) {
    struct Caso {
        const char* nome;
        // Days before today. Today's note, at 0, must not open the monitor, while yesterday's, at
        // 1, must.
        int diasAtras; // -1: no offline note
        const char* monitorProprio;
        bool abre;
    } casos[] = {
        {"no offline note", -1, "N", false},
        {"offline notes of today only", 0, "N", false},
        {"an offline note of yesterday", 1, "N", true},
        {"the terminal runs its own monitor", 1, "S", false},
    };
    int codigo = 0;
    int fins = 0;
    for (const Caso& c : casos) {
        Exec("DELETE FROM NFCE_MASTER");
        if (c.diasAtras >= 0) NotaOffline(++codigo, QDate::currentDate().addDays(-c.diasAtras));
        Terminal(c.monitorProprio);
        telas.clear();
        // Reset for each case, so a true value afterwards was set by this run of the command.
        dados->vFechaPrograma = false;
        principal->Executa("cxButton_fechar");
        EXPECT_EQ(telas, c.abre ? QStringList{"Notas em contingência"} : QStringList{}) << c.nome;
        EXPECT_TRUE(dados->vFechaPrograma) << c.nome;
        // The program must end exactly once per case, whether or not the monitor opened.
        EXPECT_EQ(fimAplicacao, ++fins) << c.nome;
    }
    // an error while the monitor is open still ends the program
    Terminal("N");
    falhaNoMonitor = true;
    dados->vFechaPrograma = false;
    principal->Executa("cxButton_fechar");
    EXPECT_EQ(telas.size(), 1);
    EXPECT_EQ(fimAplicacao, ++fins);
    // The error reaches the user as a message instead of stopping the shutdown.
    EXPECT_TRUE(messages.script.Texts().contains("falhou no monitor"));
}

TEST_F(MonitorContingencia, TheCommandAlwaysOpensTheMonitorAndTheSaleScreenOpensTheList) {
    // A different key is set beforehand to show that this command leaves aMenu alone.
    dados->aMenu = QStringLiteral("MnOutro");
    principal->Executa("dxContigencias");
    EXPECT_EQ(telas, QStringList{"Notas em contingência"});
    EXPECT_EQ(dados->aMenu, "MnOutro");
    ASSERT_TRUE(pos::TelaVendaDisponivel("TfrmNFCe"));
    pos::AbreTelaVenda(core::Contexto(), "TfrmNFCe", principal.get());
    // The same screen class opens both times; its Monitor flag makes the second entry "lista".
    EXPECT_EQ(telas, (QStringList{"Notas em contingência", "lista"}));
}

} // namespace
