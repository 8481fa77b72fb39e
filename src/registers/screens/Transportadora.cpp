// The carrier list of the signed-in company. It has no edit page: New and Edit open the
// carrier register. Every title click sorts ascending; F5 refreshes and keeps the row.
#include "dados/Dados.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/CadTransp.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// One entry per item of Colunas in CriaTransportadora, in the same order. They add up to 94, which
// leaves 6 percent of the width unassigned.
const int kLarguras[] = {5, 25, 21, 10, 10, 19, 4}; // percent of the screen width

class TfrmTransportadora : public TTelaCadastro {
public:
    TfrmTransportadora(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        btnAtualizar = new QPushButton(QStringLiteral("F5 | Atualizar"), pgLista);
        btnAtualizar->setObjectName("btnAtualizar");
        btnAtualizar->setAutoDefault(false);
        // Index 3 counts from zero, so the button lands after the first three items of the base
        // screen's button row.
        botoesLista->insertWidget(3, btnAtualizar);
        connect(btnAtualizar, &QPushButton::clicked, this, [this] { Protegido([this] { Atualizar(); }); });
        connect(tabSituacao, &QTabBar::currentChanged, this,
                [this] { Protegido([this] { AtualizaLista(); }); });
    }
    QPushButton* btnAtualizar;

    // The new record is prepared on the list's own dataset, not on a copy, which is why a closed
    // list is opened before the register gets it.
    void Novo() override {
        if (!PodeIncluir()) return;
        btnNovo->setEnabled(false);
        // The destructor restores the button and the focus on each way out, exceptions included.
        // Because fim is declared before cadastro, the dialog is destroyed first and the focus
        // goes to the search box afterwards.
        struct Fim {
            TfrmTransportadora* t;
            ~Fim() {
                t->btnNovo->setEnabled(true);
                t->edtLoc->setFocus();
            }
        } fim{this};
        if (!Lista().Active()) AtualizaLista();
        TfrmCadTransp cadastro(contexto_, this);
        TfrmCadTransp::NovaTransportadora(Lista());
        ui::ExecModal(cadastro);
    }

    void Editar() override {
        // Without an open list holding at least one row there is no current record to put into
        // edit state.
        if (!PodeEditar() || !Lista().Active() || Lista().IsEmpty()) return;
        btnAlterar->setEnabled(false);
        struct Fim {
            TfrmTransportadora* t;
            ~Fim() {
                t->btnAlterar->setEnabled(true);
                t->edtLoc->setFocus();
            }
        } fim{this};
        TfrmCadTransp cadastro(contexto_, this);
        // The row is put into edit state before the dialog runs, so the register opens on a record
        // that already accepts changes.
        Lista().Edit();
        ui::ExecModal(cadastro);
    }

    void Atualizar() {
        // Read before the reload, while the cursor is still on the user's row. A closed or empty
        // list gives an invalid QVariant, and the search after the reload is then skipped.
        const QVariant codigo =
            Lista().Active() && !Lista().IsEmpty() ? Lista().FieldByName("CODIGO").Value() : QVariant();
        AtualizaLista();
        if (codigo.isValid()) Lista().Locate("CODIGO", codigo);
    }

    void Imprimir() override {
        // The button's enabled state doubles as a busy flag: a second call while a report is open
        // ends here. The guard below enables it again on the early returns too.
        if (!btnImprimir->isEnabled()) return;
        btnImprimir->setEnabled(false);
        struct Reabilita {
            QPushButton* b;
            ~Reabilita() { b->setEnabled(true); }
        } reabilita{btnImprimir};
        if (!Lista().Active() || Lista().IsEmpty()) {
            ui::ShowMessage(QStringLiteral("Informações não encontradas!"));
            return;
        }
        // Builds the line that tells the reader how the list was narrowed. With the search text
        // "abc" it reads " | SITUAÇÃO:", the tab's caption, " | FILTRO:abc", " | ORDENADO: " and
        // the title at idx without its first two characters. An empty search leaves the FILTRO
        // part out.
        QString parametro =
            QStringLiteral(" | SITUAÇÃO:") + tabSituacao->tabText(tabSituacao->currentIndex());
        if (!edtLoc->text().isEmpty()) parametro += QStringLiteral(" | FILTRO:") + edtLoc->text();
        parametro += QStringLiteral(" | ORDENADO: ") + Modelo().Titulo(idx).mid(2);
        report::TRelatorio relatorio;
        if (!relatorio.LoadFromFile(Definicao().Relatorio)) return;
        // The report finds its data under these names, so they have to match the ones used inside
        // the template.
        relatorio.RegistrarDataSet("frxDBClientes", Lista());
        relatorio.RegistrarDataSet("frxDBEmpresa", core::Dados->qryEmpresa);
        relatorio.Variavel("PARAMETRO", parametro);
        relatorio.ShowReport();
    }

protected:
    void FormShow() override {
        // The base runs first so that the widths set below are the last ones applied. The division
        // is integral: at a width of 1366 the first column gets 1366 * 5 / 100 = 68 pixels.
        TTelaCadastro::FormShow();
        const int largura = width();
        for (int c = 0; c < 7; ++c)
            DBGrid1->setColumnWidth(c, largura * kLarguras[c] / 100);
    }
    QString ProximaOrdem(int) const override { return QStringLiteral(" ASC"); }
    bool TeclaPropria(QObject*, QKeyEvent* e) override {
        // False leaves the key to the other handlers; F5 is taken over just while the list is
        // showing.
        if (!NaLista() || e->key() != Qt::Key_F5) return false;
        Atualizar();
        return true;
    }
};

} // namespace

// Wraps a screen in a plain widget for use as tab content. The wrapper takes over the title, which
// becomes the tab's caption, and owns the screen, so deleting the wrapper deletes both.
QWidget* EmAba(TTelaCadastro* tela, QWidget* parent) {
    auto* aba = new QWidget(parent);
    aba->setObjectName(tela->objectName() + "Aba");
    aba->setWindowTitle(tela->windowTitle());
    // Qt::Widget clears the window flags, so the screen sits inside the wrapper instead of being a
    // window of its own.
    tela->setParent(aba, Qt::Widget);
    (new QVBoxLayout(aba))->addWidget(tela);
    aba->setContentsMargins(0, 0, 0, 0);
    return aba;
}

QWidget* CriaTransportadora(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmTransportadora";
    d.Titulo = "Transportadores";
    d.Consulta = &core::Dados->qryTransp;
    d.Sql = "select * from TRANSPORTADORA where codigo>=0 /*where*/  ";
    d.Fixas = {"empresa=:EMPRESA"};
    // Supplies the :EMPRESA named in Fixas. The company is read when the function runs, not when
    // the definition is built.
    d.Parametros = [](data::TQuery& q) {
        q.ParamByName("EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
    };
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"NOME", QStringLiteral("Nome/Razão"), TBusca::PorParte},
                 {"APELIDO", "Apelido/Fantasia", TBusca::PorParte},
                 {"CNPJ", "CPF/CNPJ", TBusca::ComecaCom},
                 {"IE", "RG/IE", TBusca::ComecaCom},
                 {"CIDADE", "Cidade", TBusca::PorParte},
                 {"UF", "UF", TBusca::ComecaCom}};
    d.Tabela = "TRANSPORTADORA";
    d.Trigramas = "TRANSPORTADORA_TRIGRAMA";
    d.Situacao = true;
    d.LocalizarColuna = "Localizar <<"; // F5 is the refresh here
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    d.Relatorio = "RelTransportadora";
    d.DataSetRelatorio = "frxDBClientes";
    // Created without a parent because EmAba assigns the wrapper as its parent.
    return EmAba(new TfrmTransportadora(contexto, std::move(d), nullptr), parent);
}

} // namespace qelt::registers
