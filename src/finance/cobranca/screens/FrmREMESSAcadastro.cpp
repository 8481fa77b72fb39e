/*
 * Edits a remittance together with the list of its titles. The record itself follows the base
 * dialog's load, post and cancel, while titles are added and removed at once through
 * TServicoRemessa, outside the record's own save. After each change the title query is reopened,
 * and its signals relabel the grid and update the buttons. Because the titles change before the
 * record is saved, Cancelar has to release them when FGravouRemessa shows that no save took place.
 */
#include "finance/cobranca/screens/FrmREMESSAcadastro.h"

#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/screens/GradeCobranca.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

TfrmREMESSAcadastro::TfrmREMESSAcadastro(data::TQuery* tab, const core::TSessao& sessao, TdtmCBR& dtm,
                                         QWidget* parent)
    : TfrmDefaultCadastro(tab, parent), sessao_(sessao), dtm_(dtm) {
    setObjectName("frmREMESSAcadastro");
    setWindowTitle(QStringLiteral("REMESSA"));
    tabRemessa = tabDefault;
    pageDefault->setTabText(0, QStringLiteral("Dados da REMESSA"));
    auto* l = new QVBoxLayout(tabRemessa);
    grpTitulos = new QGroupBox(QString::fromUtf8("Lista de Títulos da Remessa"), tabRemessa);
    auto* lg = new QVBoxLayout(grpTitulos);
    grdTitulos = new QTableView(grpTitulos);
    grdTitulos->setObjectName("grdTitulos");
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTitulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTitulos->setSelectionMode(QAbstractItemView::SingleSelection);
    // The connection and SQL are set here, but the query is first opened on show, when the
    // remittance's UUID can be read.
    qryREMESSA_TITULOS.SetConnection(sessao_.Conexao);
    qryREMESSA_TITULOS.SetSQL(TServicoRemessa::SqlTitulosRemessa());
    modelo_ = std::make_unique<data::TDataSetModel>(qryREMESSA_TITULOS);
    grdTitulos->setModel(modelo_.get());
    lg->addWidget(grdTitulos, 1);
    auto* barra = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), grpTitulos);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnTITULOauto = botao("btnTITULOauto", "Incluir Títulos");
    btnTITULOSexcluir = botao("btnTITULOSexcluir", "Excluir");
    btnTITULOSlimpar = botao("btnTITULOSlimpar", "Limpar");
    barra->addStretch();
    lg->addLayout(barra);
    l->addWidget(grpTitulos);
    connect(btnTITULOauto, &QPushButton::clicked, this,
            [this] { ExecutaPasso([this] { IncluirTitulos(); }); });
    connect(btnTITULOSexcluir, &QPushButton::clicked, this,
            [this] { ExecutaPasso([this] { ExcluirTitulo(); }); });
    connect(btnTITULOSlimpar, &QPushButton::clicked, this,
            [this] { ExecutaPasso([this] { LimparTitulos(); }); });
    // Repeated at each opening, as the labels are applied to the columns of the open query.
    connect(&qryREMESSA_TITULOS, &data::TDataSet::Opened, this, [this] {
        RotulaGrade(qryREMESSA_TITULOS, grdTitulos,
                    {{"CODIGO", "Cód."},
                     {"RAZAO", "Razão"},
                     {"VALOR", "Valor R$"},
                     {"DATA", "Dt. Emissão"},
                     {"DTVENCIMENTO", "Dt. Vencimento"},
                     {"HISTORICO", "Histórico"},
                     {"REMESSA_REENVIO", "Reenvio"}});
        atualizaBotoes();
    });
    connect(&qryREMESSA_TITULOS, &data::TDataSet::Closed, this, [this] { atualizaBotoes(); });

    const auto permite = [this](const char* direito) {
        // A session without a Permite callback grants each right asked for here.
        return !sessao_.Permite || sessao_.Permite(QString::fromLatin1(direito));
    };
    // The right is stored on the button because its visibility also depends on the rows and is
    // worked out again later. It must be set before atualizaBotoes, where a missing property reads
    // as false.
    btnTITULOSlimpar->setProperty("qeltDireito", permite("EXCLUIR"));
    btnTITULOSexcluir->setProperty("qeltDireito", permite("EXCLUIR"));
    // Adding titles does not depend on existing rows, so this button is decided once.
    btnTITULOauto->setVisible(permite("INCLUIR"));
    atualizaBotoes();
    // opens showing a page of titles with their columns, not a strip of two rows
    grdTitulos->setMinimumHeight(grdTitulos->verticalHeader()->defaultSectionSize() * 10);
    resize(820, 520);
}

TfrmREMESSAcadastro::~TfrmREMESSAcadastro() {
    // The model is a member and dies before the child grid, so the grid is detached from it first.
    grdTitulos->setModel(nullptr);
}

// The key that ties titles to this remittance; empty when the record data set is closed.
QString TfrmREMESSAcadastro::uuid() const {
    return dtsDefault->Active() ? dtsDefault->FieldByName("ID_CBR_REMESSA_UUID").AsString() : QString();
}

void TfrmREMESSAcadastro::atualizaTitulos() {
    // A new parameter value takes effect only when the query is opened again. The opening also
    // refreshes the labels and buttons through the Opened handler.
    qryREMESSA_TITULOS.Close();
    qryREMESSA_TITULOS.ParamByName("UUID").SetAsString(uuid());
    qryREMESSA_TITULOS.Open();
}

void TfrmREMESSAcadastro::atualizaBotoes() {
    const bool temLinha = qryREMESSA_TITULOS.Active() && !qryREMESSA_TITULOS.IsEmpty();
    btnTITULOSexcluir->setVisible(temLinha && btnTITULOSexcluir->property("qeltDireito").toBool());
    btnTITULOSlimpar->setVisible(temLinha && btnTITULOSlimpar->property("qeltDireito").toBool());
    // Saving is offered only with at least one title listed: a new remittance shows no save button
    // until IncluirTitulos brings rows in.
    btnConfirmar->setVisible(temLinha);
}

TRetornoCadastro TfrmREMESSAcadastro::Executa(int operacao, const QVariant& chave) {
    // Set before executa, which opens the query and needs the company in place by then.
    dtsDefault->ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    return executa(operacao, QStringLiteral("ID_CBR_REMESSA"), chave);
}

void TfrmREMESSAcadastro::PosOnShow() {
    // The base loads the record first; the title list then follows that record's UUID.
    TfrmDefaultCadastro::PosOnShow();
    atualizaTitulos();
}

void TfrmREMESSAcadastro::IncluirTitulos() {
    TServicoRemessa(sessao_, dtm_).IncluirTitulos(uuid());
    atualizaTitulos();
    // Tests the whole list, not the number added: if titles were already there and none was found
    // now, no warning appears.
    if (qryREMESSA_TITULOS.IsEmpty())
        ui::MessageBox(
            QString::fromUtf8("Não foram encontrados Títulos em condição para envio para remessa!"),
            QStringLiteral("Aviso!"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
}

void TfrmREMESSAcadastro::ExcluirTitulo() {
    if (!qryREMESSA_TITULOS.Active() || qryREMESSA_TITULOS.IsEmpty()) return;
    // the row the clerk selected in the grid, not wherever the data set's cursor was left
    const QModelIndex linha = grdTitulos->currentIndex();
    if (!linha.isValid()) return;
    // The grid's row number is used as the row number in the query. toInt gives 0 for a null or
    // non-numeric code, and the test below then stops before the question is asked.
    const int codigo =
        qryREMESSA_TITULOS.RowValue(linha.row(), qryREMESSA_TITULOS.FieldByName("CODIGO").Index()).toInt();
    if (codigo <= 0) return;
    if (!ui::AskYesNo(QStringLiteral("Confirma exclusão do registro selecionado ?"),
                      QString::fromUtf8("Confirmação!")))
        return;
    TServicoRemessa(sessao_, dtm_).ExcluirTitulo(codigo);
    atualizaTitulos();
}

void TfrmREMESSAcadastro::LimparTitulos() {
    if (!ui::AskYesNo(QStringLiteral("Confirma limpeza de todos registros ?"),
                      QString::fromUtf8("Confirmação!")))
        return;
    TServicoRemessa(sessao_, dtm_).LimparTitulos(uuid());
    atualizaTitulos();
}

void TfrmREMESSAcadastro::Confirmar() {
    // Set before the base call, which closes the dialog on success. If saving fails the flag goes
    // back to false, so that a later Cancelar still releases the titles.
    FGravouRemessa = true;
    try {
        TfrmDefaultCadastro::Confirmar();
    } catch (...) {
        FGravouRemessa = false;
        // Passed on so that ExecutaPasso can show the error; the dialog stays open.
        throw;
    }
}

void TfrmREMESSAcadastro::Cancelar() {
    // closed unsaved, a remittance whose file is not generated gives its listed receivables back,
    // marked to be sent again; a generated one keeps them, for the bank holds them
    if (!FGravouRemessa) {
        // Read before the base Cancelar, which drops an unsaved new row and its UUID with it.
        const QString u = uuid();
        TServicoRemessa remessa(sessao_, dtm_);
        // An empty file name from ArquivoGerado is taken as "not generated". With an empty UUID
        // there is no remittance to release, so the service is not called.
        if (!u.isEmpty() && remessa.ArquivoGerado(u).isEmpty()) remessa.LimparTitulos(u);
    }
    // Reached only if the release worked; an error there leaves the dialog open with the record
    // still pending.
    TfrmDefaultCadastro::Cancelar();
}

void TfrmREMESSAcadastro::reject() {
    // The base override calls Cancelar directly, but here it uses the service and may throw. Qt
    // calls reject from its event handling, which an exception must not cross.
    ExecutaPasso([this] { Cancelar(); }); // Escape and the window's close as "Cancelar"
}

} // namespace qelt::finance::cobranca
