// The rules of the company register: opening, saving, lookups and the code tests.
#include "core/screens/acesso/FrmEmpresa.h"

#include "core/ServicoEmpresa.h"
#include "core/screens/acesso/FrmEmpresaSegredos.h"
#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/core/documentos/Validador.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace qelt::core {

namespace {

const QString kJuridica = QStringLiteral("JURÍDICA");

QString semMascara(QString s) {
    for (const char c : {'.', '/', '-', '(', ')', ' '})
        s.remove(QLatin1Char(c));
    return s;
}

} // namespace

void TfrmEmpresa::preparaEmpresa() {
    Dados->UsaNumerador(qryEmpresa, QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"));
    qryEmpresa.OnNewRecord = [](data::TDataSet& ds) {
        // the data module's defaults of a new company, then the register's own
        if (Dados->qryEmpresa.OnNewRecord) Dados->qryEmpresa.OnNewRecord(ds);
        TServicoEmpresa::PreencheNovaEmpresa(ds);
    };
    qryEmpresa.AfterOpen = [](data::TDataSet& ds) {
        if (data::TField* f = ds.FindField(QStringLiteral("CNAE")))
            f->OnValidate = [](data::TField&, const QVariant& v) { TServicoEmpresa::ConfereCNAE(v); };
    };
}

void TfrmEmpresa::FormCreate() {
    PageControl1->setCurrentIndex(0);
    qryCidade.Close();
    qryCidade.Open();
    qryPaises.Close();
    qryPaises.Open();
    pcPix->setCurrentIndex(0);
    // a database without a company opens straight on a new one
    if (TServicoEmpresa(contexto_.Sessao()).Quantidade() == 0) AbreNova();
    Recarrega();
}

void TfrmEmpresa::AbreNova() {
    qryEmpresa.Close();
    qryEmpresa.ParamByName(QStringLiteral("cod")).SetAsInteger(-1);
    qryEmpresa.Open();
    qryEmpresa.Insert();
    qryEmpresa.FieldByName(QStringLiteral("CODIGO"))
        .SetAsInteger(Dados->Numerador(QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"),
                                       QStringLiteral("N"), QString(), QString()));
    Recarrega();
}

void TfrmEmpresa::AbreEdicao(int codigo) {
    qryEmpresa.Close();
    qryEmpresa.ParamByName(QStringLiteral("cod")).SetAsInteger(codigo);
    qryEmpresa.Open();
    if (qryEmpresa.IsEmpty()) throw Exception(QStringLiteral("Empresa %1 não encontrada.").arg(codigo));
    qryEmpresa.Edit();
    Recarrega();
}

int TfrmEmpresa::NovaEmpresa(core::TContextoAplicacao& contexto, QWidget* owner) {
    TfrmEmpresa f(contexto, owner);
    f.AbreNova();
    const int codigo = f.qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    ui::ExecModal(f);
    const bool gravou = TServicoEmpresa(contexto.Sessao()).Existe(codigo);
    return gravou ? codigo : 0;
}

bool TfrmEmpresa::EditaEmpresa(core::TContextoAplicacao& contexto, int codigo, QWidget* owner) {
    TfrmEmpresa f(contexto, owner);
    f.AbreEdicao(codigo);
    return ui::ExecModal(f) == QDialog::Accepted;
}

bool TfrmEmpresa::editando() const {
    return qryEmpresa.State() == data::TDataSetState::dsInsert ||
           qryEmpresa.State() == data::TDataSetState::dsEdit;
}

void TfrmEmpresa::Recarrega() {
    carregando_ = true;
    for (TZormDBEdit* e : std::as_const(Edits))
        e->Carrega();
    cbCidade->Carrega();
    cbPais->Carrega();
    for (const auto& ler : leitores_)
        ler();
    carregando_ = false;
}

void TfrmEmpresa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Recarrega();
    cbTipo->setFocus();
}

TDMRotinas& TfrmEmpresa::rotinas() {
    if (DMRotinas) return *DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<TDMRotinas>(contexto_.Instalacao());
    return *rotinasProprias_;
}

bool TfrmEmpresa::eventFilter(QObject* watched, QEvent* e) {
    if (watched == imgLogo && e->type() == QEvent::MouseButtonPress) {
        try {
            CarregaLogo(EscolheArquivoLogo ? EscolheArquivoLogo() : QString());
        } catch (const std::exception& ex) {
            ui::ShowError(QString::fromUtf8(ex.what()));
        }
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    // while the collection message has the focus, its keys are its own
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == memoMensagemCobranca) {
        // ignored keys would climb to the form's controls: F5 and Esc end here
        return k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape;
    }
    switch (k->key()) {
    case Qt::Key_F5:
        btnGravarClick();
        return true;
    case Qt::Key_Escape:
        Sair();
        return true;
    case Qt::Key_F2:
        if (watched == edtCNPJ) {
            BuscaCNPJ();
            return true;
        }
        if (watched == edtCEP) {
            BuscaCEP();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (qobject_cast<QPlainTextEdit*>(watched)) return false;
        if (auto* le = qobject_cast<QLineEdit*>(watched)) emit le->editingFinished();
        focusNextChild();
        return true;
    default:
        return false;
    }
}

void TfrmEmpresa::reject() {
    Sair();
}

void TfrmEmpresa::keyPressEvent(QKeyEvent* e) {
    // the form's keys are taken by its preview; what reaches the form here came from the
    // collection message, whose keys stay its own
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmEmpresa::saiFantasia() {
    if (!editando()) return;
    if (qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString().trimmed().isEmpty()) {
        qryEmpresa.FieldByName(QStringLiteral("FANTASIA"))
            .SetValue(qryEmpresa.FieldByName(QStringLiteral("RAZAO")).Value());
        edtFantasia->Carrega();
    }
}

void TfrmEmpresa::escolheCidade() {
    if (editando() && qryCidade.Active() && !qryCidade.IsEmpty())
        qryEmpresa.FieldByName(QStringLiteral("CIDADE"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (editando() && qryCidade.Active() && !qryCidade.IsEmpty()) {
        qryEmpresa.FieldByName(QStringLiteral("ID_UF"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("CODUF")).Value());
        qryEmpresa.FieldByName(QStringLiteral("UF"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("UF")).Value());
    }
    edtUF->Carrega();
}

void TfrmEmpresa::testaCodigo(TZormDBEdit* e, int tamanho, const QString& mensagem, const QString& lista) {
    const QString t = e->text();
    if (TServicoEmpresa::CodigoAceito(t, tamanho)) return;
    ui::ShowMessage(mensagem + lista);
    e->clear();
    e->Grava();
    e->setFocus();
}

QString TfrmEmpresa::ListaCST() {
    return TServicoEmpresa::ListaCST();
}

QString TfrmEmpresa::ListaCSOSN() {
    return TServicoEmpresa::ListaCSOSN();
}

QString TfrmEmpresa::ListaIPI() {
    return TServicoEmpresa::ListaIPI();
}

void TfrmEmpresa::AbrePaginaImpostos() {
    pcImpostos->setCurrentIndex(0);
}

void TfrmEmpresa::AbrePorTipoTributacao() {
    if (pcPermissoes->currentIndex() != 1) pcPermissoes->setCurrentIndex(1);
    if (pcImpostos->currentIndex() != 1) {
        pcImpostos->setCurrentIndex(1); // comes back here through the page change
        return;
    }
    const int empresa =
        qryEmpresa.Active() ? qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger() : 0;
    TServicoEmpresa(contexto_.Sessao()).CriaImpostosPadrao(empresa);
    qryProdImpPadrao.Close();
    qryProdImpPadrao.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    qryProdImpPadrao.Open();
    qryProdImpPadrao.First();
    if (modelImpostos_->rowCount() > 0) gridImpostos->setCurrentIndex(modelImpostos_->index(0, 0));
    gridImpostos->setFocus();
}

void TfrmEmpresa::mostraLogo() {
    const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("LOGOMARCA")) : nullptr;
    QPixmap p;
    if (f && !f->IsNull()) p.loadFromData(f->AsBytes());
    if (p.isNull())
        imgLogo->clear();
    else
        imgLogo->setPixmap(p.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmEmpresa::CarregaLogo(const QString& arquivo) {
    if (arquivo.isEmpty() || !editando()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1").arg(arquivo));
    qryEmpresa.FieldByName(QStringLiteral("LOGOMARCA")).SetValue(f.readAll());
    mostraLogo();
}

void TfrmEmpresa::LimpaLogo() {
    if (editando()) qryEmpresa.FieldByName(QStringLiteral("LOGOMARCA")).Clear();
    imgLogo->clear();
}

void TfrmEmpresa::mostraToken() {
    const data::TField* f =
        qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("ACCESSTOKEN_MERCADOPAGO")) : nullptr;
    edtAccessToken->setText(f ? LeSegredoEmpresa(f->AsString()) : QString());
}

void TfrmEmpresa::gravaToken() {
    if (carregando_ || !editando()) return;
    data::TField& f = qryEmpresa.FieldByName(QStringLiteral("ACCESSTOKEN_MERCADOPAGO"));
    const QString plano = edtAccessToken->text();
    if (plano == LeSegredoEmpresa(f.AsString())) return;
    if (plano.isEmpty())
        f.Clear();
    else
        f.SetAsString(CifraSegredoEmpresa(plano));
}

void TfrmEmpresa::gravaEdicoes() {
    for (TZormDBEdit* e : std::as_const(Edits))
        e->GravaOuLanca();
    for (TZormDBEdit* e : std::as_const(EditsImpostos))
        e->GravaOuLanca();
    gravaToken();
}

void TfrmEmpresa::obrigatorio(const QString& mensagem, QWidget* foco) {
    ui::ShowMessage(mensagem);
    PageControl1->setCurrentIndex(0);
    foco->setFocus();
}

void TfrmEmpresa::Gravar() {
    PageControl1->setCurrentIndex(0);
    cbTipo->setFocus();
    if (!editando()) return;
    edtCNPJ->setFocus();
    gravaEdicoes();

    if (const std::optional<TCampoFaltando> falta = TServicoEmpresa::Conferir(qryEmpresa)) {
        const std::pair<const char*, QWidget*> focos[] = {
            {"RAZAO", edtRazao},   {"FANTASIA", edtFantasia}, {"ENDERECO", edtEndereco},
            {"NUMERO", edtNumero}, {"BAIRRO", edtBairro},     {"CIDADE", cbCidade},
            {"CNPJ", edtCNPJ},     {"FONE", edtFone},         {"CNAE", edtCNAE}};
        for (const auto& [coluna, foco] : focos)
            if (falta->Coluna == QLatin1String(coluna)) obrigatorio(falta->Mensagem, foco);
        return;
    }

    const QString emUso = TServicoEmpresa(contexto_.Sessao())
                              .DocumentoEmUso(qryEmpresa.FieldByName(QStringLiteral("CNPJ")).AsString(),
                                              qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    if (!emUso.isEmpty()) {
        obrigatorio(emUso, edtCNPJ);
        return;
    }

    Dados->qryParametro.Close();
    Dados->qryParametro.Open();
    data::TField& representante = qryEmpresa.FieldByName(QStringLiteral("CNPJ_REPRESENTANTE"));
    if (representante.AsString().isEmpty()) {
        const data::TField* cnpjConfig =
            Dados->qryParametro.IsEmpty() ? nullptr : Dados->qryParametro.FindField(QStringLiteral("CNPJ"));
        const QString revenda = TServicoEmpresa::Representante(
            cnpjConfig ? cnpjConfig->AsString() : QString(), contexto_.Instalacao());
        if (!revenda.isEmpty()) representante.SetAsString(revenda);
    }

    CifraSegredosPendentes(qryEmpresa);
    TServicoEmpresa(contexto_.Sessao()).Gravar(qryEmpresa, &qryProdImpPadrao);

    // every screen reads the new company data at once
    Dados->qryEmpresa.Close();
    Dados->qryEmpresa.Open();
    if (Dados->idEmpresa > 0) Dados->qryEmpresa.Locate(QStringLiteral("CODIGO"), Dados->idEmpresa);
    accept();
}

void TfrmEmpresa::btnGravarClick() {
    try {
        Gravar();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmEmpresa::Sair() {
    if (ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    if (editando()) qryEmpresa.Cancel();
    if (qryProdImpPadrao.State() == data::TDataSetState::dsInsert ||
        qryProdImpPadrao.State() == data::TDataSetState::dsEdit)
        qryProdImpPadrao.Cancel();
    QDialog::reject();
}

void TfrmEmpresa::BuscaCNPJ() {
    if (!editando()) return;
    edtCNPJ->Grava();
    if (qryEmpresa.FieldByName(QStringLiteral("TIPO")).AsString() != kJuridica) {
        ui::ShowMessage(QStringLiteral("Não é possível buscar informações de pessoas físicas!"));
        return;
    }
    QString numero = edtCNPJ->text();
    numero.remove('.').remove('/').remove('-');
    const QString erro = fiscal::ValidarDocCNPJ(numero);
    if (!erro.isEmpty()) {
        ui::ShowMessage(erro);
        return;
    }
    auto campo = [this](const char* c) -> data::TField& { return qryEmpresa.FieldByName(QLatin1String(c)); };
    auto texto = [&campo](const char* c, const QString& v) {
        const QString m = MaiusculaAZ(v);
        if (m.isEmpty())
            campo(c).Clear();
        else
            campo(c).SetAsString(m);
    };
    try {
        TDMRotinas& r = rotinas();
        r.Pessoa.Clear();
        r.BuscaCNPJ(numero);
        const TPessoa& p = r.Pessoa;
        texto("RAZAO", p.razao);
        texto("FANTASIA", p.fantasia);
        texto("ENDERECO", p.logradouro);
        texto("NUMERO", p.numero);
        texto("BAIRRO", p.bairro);
        texto("CIDADE", p.municipio);
        texto("UF", p.uf);
        texto("CEP", semMascara(p.cep));
        texto("EMAIL", p.email);
        campo("ID_CIDADE")
            .SetAsInteger(
                BuscaCodigoIbge(Dados->Conexao, campo("CIDADE").AsString(), campo("UF").AsString()));
        texto("FONE", semMascara(p.telefone));
        campo("IE").Clear();
        if (p.cnae.isEmpty())
            campo("CNAE").Clear();
        else
            campo("CNAE").SetAsString(QString(p.cnae).remove('-'));

        TEstabelecimento estabelecimento(contexto_.Instalacao().UrlEstabelecimento);
        estabelecimento.GetDadosEstabelecimento(numero);
        texto("IE", estabelecimento.Inscricao_Estadual);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    Recarrega();
}

void TfrmEmpresa::BuscaCEP() {
    if (!editando()) return;
    edtCEP->Grava();
    const std::optional<TEnderecoCEP> achado = rotinas().PrimeiroEnderecoCEP(edtCEP->text(), &Dados->Conexao);
    if (!achado) return;
    const TEnderecoCEP& e = *achado;
    qryEmpresa.FieldByName(QStringLiteral("ENDERECO"))
        .SetAsString(MaiusculaAZ(e.Tipo_Logradouro + " " + e.Logradouro));
    qryEmpresa.FieldByName(QStringLiteral("BAIRRO")).SetAsString(MaiusculaAZ(e.Bairro));
    qryEmpresa.FieldByName(QStringLiteral("CIDADE")).SetAsString(MaiusculaAZ(e.Municipio));
    qryEmpresa.FieldByName(QStringLiteral("UF")).SetAsString(MaiusculaAZ(e.UF));
    qryEmpresa.FieldByName(QStringLiteral("ID_CIDADE")).SetAsInteger(e.IBGE_Municipio);
    Recarrega();
}

} // namespace qelt::core
