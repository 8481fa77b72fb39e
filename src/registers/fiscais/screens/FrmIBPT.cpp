/*
 * Imports one state's IBPTax file into table IBPT and shows the stored rows beside the lines that
 * were refused. The path comes from a state's check box, the file dialog or typing, and Atualizar
 * reads it from the edit only when the button is pressed. Atualizar opens the file with the
 * reader, fills the header labels, closes the grid's query, lets the service write the items and
 * reopens the query. A local guard object restores the screen on every way out, so the query's
 * open or closed state tells it whether a reopening is still due.
 */
#include "registers/fiscais/screens/FrmIBPT.h"

#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "registers/fiscais/ServicoIBPT.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

// Built once and returned by reference. Each entry serves as a check box's text, part of its
// object name and the file's base name, so a change here also changes the path looked for.
const QStringList& TfrmIBPT::Estados() {
    static const QStringList e{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                               "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                               "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return e;
}

TfrmIBPT::TfrmIBPT(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryIBPT(contexto_.Sessao().Conexao) {
    setObjectName(QStringLiteral("frmIBPT"));
    setWindowTitle(QStringLiteral("IBPT"));
    auto* lay = new QVBoxLayout(this);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Caminho do Arquivo"), this));
    edtCaminho = new QLineEdit(this);
    edtCaminho->setObjectName(QStringLiteral("edtCaminho"));
    linha->addWidget(edtCaminho, 1);
    btnArquivo = new QPushButton(QStringLiteral("..."), this);
    linha->addWidget(btnArquivo);
    lay->addLayout(linha);

    auto* grupo = new QGroupBox(QStringLiteral("Escolha o Estado Para Atualizar a Tabela IBPT"), this);
    auto* grade = new QGridLayout(grupo);
    for (int i = 0; i < Estados().size(); ++i) {
        auto* cb = new QCheckBox(Estados().at(i), grupo);
        cb->setObjectName(QStringLiteral("cb") + Estados().at(i));
        // Nine boxes per row: "MG", index 10, goes to row 1, column 1.
        grade->addWidget(cb, i / 9, i % 9);
        cbEstados << cb;
        // clicked answers the user only, not setChecked. Ticking "SP" and then "RJ" leaves both
        // ticked with the path on RJ.csv; unticking a box empties the path.
        connect(cb, &QCheckBox::clicked, this, [this, cb](bool marcado) {
            // the last click decides; the boxes do not clear each other
            edtCaminho->setText(marcado ? QDir::toNativeSeparators(os::ProgramFolder() +
                                                                   QStringLiteral("/IBPT/") + cb->text() +
                                                                   QStringLiteral(".csv"))
                                        : QString());
        });
    }
    lay->addWidget(grupo);

    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), this);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    auto* info = new QGridLayout;
    lblVersao = new QLabel(QStringLiteral("Versão: "), this);
    lblVigencia = new QLabel(QStringLiteral("Vigência: "), this);
    lblChave = new QLabel(QStringLiteral("Chave: "), this);
    lblFonte = new QLabel(QStringLiteral("Fonte: "), this);
    lblQuantidade = new QLabel(QStringLiteral("Quantidade de itens: "), this);
    info->addWidget(btnAtualizar, 0, 0);
    info->addWidget(lblVersao, 0, 1);
    info->addWidget(lblVigencia, 0, 2);
    info->addWidget(lblChave, 1, 1);
    info->addWidget(lblFonte, 1, 2);
    info->addWidget(lblQuantidade, 1, 0);
    lay->addLayout(info);

    pgc = new QTabWidget(this);
    DBGrid1 = new QTableView(pgc);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The titles below follow this column order, and so do the indexes given to SetDecimais.
    modelo_ = new TModeloLista(qryIBPT,
                               {"CODIGO", "EX", "TIPO", "DESCRICAO", "NACIONALFEDERAL", "IMPORTADOSFEDERAL",
                                "ESTADUAL", "MUNICIPAL"},
                               this);
    const QStringList titulos{"NCM",      "EX",        "Tipo",     "Descrição",
                              "Nacional", "Importado", "Estadual", "Municipal"};
    for (int i = 0; i < titulos.size(); ++i)
        modelo_->SetTitulo(i, titulos.at(i));
    // Columns 4 to 7 are the four rates, from NACIONALFEDERAL to MUNICIPAL.
    for (int i = 4; i < 8; ++i)
        modelo_->SetDecimais(i, 2);
    DBGrid1->setModel(modelo_);
    memoErros = new QPlainTextEdit(pgc);
    memoErros->setReadOnly(true);
    pgc->addTab(DBGrid1, QStringLiteral("Dados importados"));
    pgc->addTab(memoErros, QStringLiteral("Erros"));
    pgc->setCurrentIndex(0);
    lay->addWidget(pgc, 1);

    // The statement is set once; reabre only closes and opens the query, so this must come before
    // the first reabre.
    qryIBPT.SetSQL(QStringLiteral("SELECT * FROM IBPT ORDER BY CODIGO"));
    connect(btnArquivo, &QPushButton::clicked, this, [this] { Protegido([this] { EscolheArquivo(); }); });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { Protegido([this] { Atualizar(); }); });
    Protegido([this] { reabre(); });
}

// qryIBPT is destroyed before the base class deletes the grid, so the grid must let go of the
// model that shows that query first.
TfrmIBPT::~TfrmIBPT() {
    DBGrid1->setModel(nullptr);
}

// Closing first makes Open run the select again and bring in the rows just written.
void TfrmIBPT::reabre() {
    qryIBPT.Close();
    qryIBPT.Open();
}

// Cancelling and an empty selection end alike: the message is shown and the path in the edit stays
// as it was.
void TfrmIBPT::EscolheArquivo() {
    QFileDialog dlg(this, QStringLiteral("Abrir arquivo"));
    dlg.setNameFilter(QStringLiteral("Tabela IBPTax (*.csv)"));
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (ui::ExecModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Arquivo Inválido!"));
        return;
    }
    edtCaminho->setText(QDir::toNativeSeparators(dlg.selectedFiles().first()));
}

void TfrmIBPT::Atualizar() {
    // The edit shows the system's own separators; Qt's file classes work with "/".
    const QString arquivo = QDir::fromNativeSeparators(edtCaminho->text().trimmed());
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
        ui::ShowMessage(QStringLiteral("Arquivo não existe!"));
        return;
    }
    memoErros->clear();
    // The reader may refuse many lines, so the box is not repainted until the guard turns updates
    // on again.
    memoErros->setUpdatesEnabled(false);
    btnAtualizar->setEnabled(false);
    // "Atualizar" and the error box come back also when the import fails
    struct TVolta {
        TfrmIBPT* t;
        ~TVolta() {
            t->btnAtualizar->setEnabled(true);
            t->memoErros->setUpdatesEnabled(true);
            // The query is closed here only when the import was left by an exception. If the file
            // could not be opened it was never closed, and after a success it is open again.
            if (!t->qryIBPT.Active()) Protegido([this] { t->reabre(); });
        }
    } volta{this};
    TLeitorIBPT leitor;
    // Set before AbrirTabela, so that errors found while opening can reach the box too. Each entry
    // is the line, its error and a blank line.
    leitor.OnErro = [this](const QString& linha, const QString& erro) {
        memoErros->appendPlainText(linha);
        memoErros->appendPlainText(erro);
        memoErros->appendPlainText(QString());
    };
    if (!leitor.AbrirTabela(arquivo)) {
        // An empty Erro ends the update without a message.
        if (!leitor.Erro.isEmpty()) ui::ShowMessage(leitor.Erro);
        return;
    }
    lblVersao->setText(QStringLiteral("Versão: ") + leitor.Versao);
    // In Qt's date formats MM is the month; mm would be minutes.
    lblVigencia->setText(
        QStringLiteral("Vigência: ") +
        QStringLiteral("%1 a %2").arg(leitor.VigenciaInicio.toString(QStringLiteral("dd/MM/yyyy")),
                                      leitor.VigenciaFim.toString(QStringLiteral("dd/MM/yyyy"))));
    lblChave->setText(QStringLiteral("Chave: ") + leitor.Chave);
    lblFonte->setText(QStringLiteral("Fonte: ") + leitor.Fonte);
    // The grid must not read the table while it is being replaced. The guard also relies on this:
    // a query still closed at the end means the import did not finish.
    qryIBPT.Close();
    TServicoIBPT(contexto_.Sessao()).Importa(leitor, [this](int feitos, int total) {
        // Calling an empty std::function throws, hence the test.
        if (OnProgresso) OnProgresso(feitos, total);
        // Repaints every 200 items and at the last: with 450 items, at 200, 400 and 450. Clicks
        // and keys are held back, so the user cannot start something else in the middle of the
        // import.
        if (feitos % 200 == 0 || feitos == total) {
            lblQuantidade->setText(QStringLiteral("Quantidade de itens: %1 / %2").arg(feitos).arg(total));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    });
    reabre();
    // Counts the rows now in the table, which replaces the running "done / total" text.
    lblQuantidade->setText(QStringLiteral("Quantidade de itens: ") + QString::number(qryIBPT.RecordCount()));
}

} // namespace qelt::registers
