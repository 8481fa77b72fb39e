/*
 * Builds the register screens of the CT-e parties and of the vehicles with their trailers. Each
 * screen describes its table, columns and fields in a TDefinicaoCadastro and leaves the list and
 * the editing to TTelaCadastro. The party screens share TfrmParte, which checks and normalises the
 * documents. Vehicles and trailers are tied by the tractor's plate, read from the current row of
 * the shared query Dados->qryVeiculos_cavalo, so that row must stay current while the trailers are
 * open. TelasTransporte links menu names to the functions that create the screens.
 */
#include "transport/screens/CadastrosTransporte.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace qelt::transport {

using core::Dados;
using registers::TBusca;
using registers::TCampoCadastro;
using registers::TDefinicaoCadastro;
using registers::TTipoCampo;

namespace {

// A column the query does not have gives an empty text, so the callers need no check of their own.
QString Texto(const data::TDataSet& d, const char* campo) {
    return d.FindField(QLatin1String(campo)) ? d.TextoCampo(QLatin1String(campo)) : QString();
}

// One definition for the three parties, which differ in table, titles and one field. No Consulta
// is set, while the vehicle definitions point to queries of the data module.
TDefinicaoCadastro DefinicaoParte(TTipoParte tipo, const QString& forma, const QString& titulo,
                                  const QString& menu) {
    TDefinicaoCadastro d;
    d.Forma = forma;
    d.Titulo = titulo;
    d.Menu = menu;
    d.Tabela = TabelaParte(tipo);
    d.Sql = "select * from " + d.Tabela + " /*where*/";
    // The condition and the parameter set on the next line go together: renaming :EMPRESA in one
    // needs the same in the other.
    d.Fixas = {"EMPRESA=:EMPRESA"};
    d.Parametros = [](data::TQuery& q) { q.ParamByName("EMPRESA").SetAsInteger(Dados->EmpresaAtual()); };
    d.EscFecha = true;
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"NOME", QStringLiteral("Nome/Razão"), TBusca::PorParte},
                 {"CNPJ", "CPF/CNPJ", TBusca::ComecaCom},
                 {"CIDADE", "Cidade", TBusca::PorParte},
                 {"UF", "UF", TBusca::ComecaCom}};
    // Confere finds the editors to focus by the column names CNPJ and IE, so those must stay as
    // they are here.
    d.Campos = {{"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
                {"edtCNPJ", "CNPJ", "CPF/CNPJ", TTipoCampo::Texto, QStringLiteral("Digite o CPF/CNPJ!"), 18},
                {"edtIE", "IE", QStringLiteral("Inscrição Estadual"), TTipoCampo::Texto, {}, 20},
                {"edtNome", "NOME", QStringLiteral("Nome/Razão Social"), TTipoCampo::Texto,
                 QStringLiteral("Digite o Nome!"), 60}};
    // The recipient has the SUFRAMA registration where the other two have the trade name. Added
    // before the common fields below, it falls between the name and the telephone.
    if (tipo == TTipoParte::Destinatario)
        d.Campos.push_back(
            {"edtISUF", "ISUF", QStringLiteral("Inscrição SUFRAMA"), TTipoCampo::Texto, {}, 9});
    else
        d.Campos.push_back({"edtFantasia", "FANTASIA", "Nome Fantasia", TTipoCampo::Texto, {}, 60});
    d.Campos.insert(
        d.Campos.end(),
        {{"edtFone", "FONE", "Telefone", TTipoCampo::Texto, {}, 20},
         {"edtEmail", "EMAIL", "E-mail", TTipoCampo::Texto, {}, 60},
         {"edtEndereco", "ENDERECO", QStringLiteral("Endereço"), TTipoCampo::Texto, {}, 255},
         {"edtNumero", "NUMERO", QStringLiteral("Número"), TTipoCampo::Texto, {}, 60},
         {"edtComplemento", "COMPLEMENTO", "Complemento", TTipoCampo::Texto, {}, 60},
         {"edtBairro", "BAIRRO", "Bairro", TTipoCampo::Texto, {}, 60},
         {"edtCodCidade", "COD_CIDADE", QStringLiteral("Código IBGE da cidade"), TTipoCampo::Inteiro},
         {"edtCidade", "CIDADE", "Cidade", TTipoCampo::Texto, {}, 60},
         {"edtCEP", "CEP", "CEP", TTipoCampo::Texto, {}, 9},
         {"edtUF", "UF", "UF", TTipoCampo::Texto, {}, 2},
         {"edtCodPais", "COD_PAIS", QStringLiteral("Código do país"), TTipoCampo::Inteiro},
         {"edtPais", "PAIS", QStringLiteral("País"), TTipoCampo::Texto, {}, 60}});
    // Runs once all fields are in the list and finds them by column: up to seven digits for the
    // city code and four for the country.
    for (TCampoCadastro& c : d.Campos) {
        if (c.Campo == QLatin1String("COD_CIDADE")) c.Maximo = 9999999;
        if (c.Campo == QLatin1String("COD_PAIS")) c.Maximo = 9999;
    }
    // Values for a new row, read when the function runs and not when the definition is built.
    d.Padroes = [](data::TDataSet& q) {
        // the company's city until the user types another
        const data::TQuery& e = Dados->qryEmpresa;
        q.FieldByName("EMPRESA").SetAsInteger(Dados->EmpresaAtual());
        q.FieldByName("COD_PAIS").SetAsInteger(1058);
        q.FieldByName("PAIS").SetAsString(QStringLiteral("BRASIL"));
        // Without an open company row the new party still has its company and country; only the
        // state and city are left out.
        if (!e.Active() || e.IsEmpty()) return;
        q.FieldByName("UF").SetAsString(Texto(e, "UF"));
        q.FieldByName("CIDADE").SetAsString(Texto(e, "CIDADE"));
        // An ID_CIDADE that is empty, zero or not a number leaves the city code unset and does not
        // write 0.
        if (const int cidade = Texto(e, "ID_CIDADE").toInt(); cidade > 0)
            q.FieldByName("COD_CIDADE").SetAsInteger(cidade);
    };
    return d;
}

// The digits of a formatted number; the state registration keeps "ISENTO".
QString SoDigitos(const QString& t) {
    // "12.345-678" gives "12345678"; a text without digits gives an empty one.
    QString r;
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

// Pairs of a code and the label that shows it.
const QList<QPair<QString, QString>> kRodados = {{"01", "01 - Truck"},
                                                 {"02", "02 - Toco"},
                                                 {"03", QStringLiteral("03 - Cavalo Mecânico")},
                                                 {"04", "04 - VAN"},
                                                 {"05", QStringLiteral("05 - Utilitário")},
                                                 {"06", "06 - Outros"}};
const QList<QPair<QString, QString>> kCarrocerias = {{"00", QStringLiteral("00 - Não aplicável")},
                                                     {"01", "01 - Aberta"},
                                                     {"02", QStringLiteral("02 - Fechada/Baú")},
                                                     {"03", "03 - Granelera"},
                                                     {"04", "04 - Porta Container"},
                                                     {"05", "05 - Sider"}};

// The fields the vehicle groups of CT-e OS and MDF-e carry.
std::vector<TCampoCadastro> CamposVeiculo(bool cavalo) {
    // Shared by tractors and trailers; cavalo adds the wheel type, which trailers do not have,
    // between the capacities and the body type.
    std::vector<TCampoCadastro> c = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtPlaca", "PLACA", "Placa", TTipoCampo::Texto, QStringLiteral("Digite a Placa!"), 7},
        {"edtRenavam", "RENAVAM", "RENAVAM", TTipoCampo::Texto, {}, 11},
        {"edtTara", "TARA", "Tara (kg)", TTipoCampo::Inteiro},
        {"edtCapKG", "CAP_KG", "Capacidade (kg)", TTipoCampo::Inteiro},
        {"edtCapM3", "CAP_M3", QStringLiteral("Capacidade (m³)"), TTipoCampo::Inteiro}};
    if (cavalo) c.push_back({"cbxRodado", "TP_ROD", "Tipo de rodado", TTipoCampo::Opcoes, {}, 0, kRodados});
    c.push_back({"cbxCarroceria", "TP_CAR", "Tipo de carroceria", TTipoCampo::Opcoes, {}, 0, kCarrocerias});
    c.push_back({"edtUF", "UF", "UF", TTipoCampo::Texto, {}, 2});
    // Sets the limit of each whole-number field: 999 for the volume and 999999 for the weights. A
    // new Inteiro field would get the weight limit unless it is told apart here.
    for (TCampoCadastro& campo : c)
        if (campo.Tipo == TTipoCampo::Inteiro)
            campo.Maximo = campo.Campo == QLatin1String("CAP_M3") ? 999 : 999999;
    return c;
}

TDefinicaoCadastro DefinicaoVeiculos() {
    TDefinicaoCadastro d;
    d.Forma = "frmVeiculos";
    d.Titulo = QStringLiteral("Veículos");
    d.Menu = "MnVeiculos";
    // The screen works on the data module's own query, so the row selected in its list is the one
    // the trailer screen reads as its tractor.
    d.Consulta = &Dados->qryVeiculos_cavalo;
    d.Sql = "select * from VEICULOS_CAVALO /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"PLACA", "Placa", TBusca::ComecaCom},
                 {"RENAVAM", "RENAVAM", TBusca::ComecaCom},
                 {"UF", "UF", TBusca::ComecaCom}};
    d.Campos = CamposVeiculo(true);
    d.Tabela = "VEICULOS_CAVALO";
    return d;
}

// Has no menu name, as the screen is opened from the vehicles, whose form name it shares.
TDefinicaoCadastro DefinicaoReboques() {
    TDefinicaoCadastro d;
    d.Forma = "frmVeiculos";
    d.Titulo = "Reboques";
    d.Consulta = &Dados->qryVeiculos_Reboque;
    d.Sql = "select * from VEICULOS_REBOQUE /*where*/";
    // A trailer belongs to a tractor by the text of the plate, not by its code; this is why a
    // changed plate has to be carried over when the vehicle is saved.
    d.Fixas = {"PLACA_CAVALO=:PLACA"};
    // Reads the tractor's row each time it runs. With no current row the parameter still gets a
    // value, an empty plate.
    d.Parametros = [](data::TQuery& q) {
        const data::TQuery& cavalo = Dados->qryVeiculos_cavalo;
        q.ParamByName("PLACA").SetAsString(cavalo.Active() && !cavalo.IsEmpty() ? Texto(cavalo, "PLACA")
                                                                                : QString());
    };
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"PLACA", "Placa", TBusca::ComecaCom},
                 {"RENAVAM", "RENAVAM", TBusca::ComecaCom},
                 {"UF", "UF", TBusca::ComecaCom}};
    d.Campos = CamposVeiculo(false);
    d.EscFecha = true;
    // the key and the tractor's plate come from the data module's new-row defaults
    return d;
}

// Gives every screen class the same function signature, so that its constructor can stand in the
// table of TelasTransporte.
template <class T> QWidget* Cria(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new T(contexto, parent);
}

} // namespace

TfrmParte::TfrmParte(core::TContextoAplicacao& contexto, TTipoParte tipo, const QString& forma,
                     const QString& titulo, const QString& menu, QWidget* parent)
    : TTelaCadastro(contexto, DefinicaoParte(tipo, forma, titulo, menu), parent), tipo_(tipo) {}

// False leaves the row's values as typed, with the message shown and the focus on the wrong field.
// True means the documents passed and the values were rewritten in their stored form.
bool TfrmParte::Confere() {
    data::TQuery& q = Lista();
    const QString erro = ConfereDocumentosParte(q.TextoCampo("CNPJ"), q.TextoCampo("IE"), q.TextoCampo("UF"));
    if (!erro.isEmpty()) {
        ui::ShowMessage(erro);
        // The message does not say which document failed, so the CPF or CNPJ is validated again:
        // if that one is right, the fault lies in the state registration.
        const bool documento = !br::ValidarDocCNPJouCPF(q.TextoCampo("CNPJ")).isEmpty();
        if (QWidget* w = Editor(documento ? "CNPJ" : "IE")) w->setFocus();
        return false;
    }
    // stored as the CT-e carries them
    q.FieldByName("CNPJ").SetAsString(SoDigitos(q.TextoCampo("CNPJ")));
    // " isento " is stored as "ISENTO", while "12.345-6" becomes "123456". The word has to be
    // tested first, since keeping only digits would empty it.
    const QString ie = q.TextoCampo("IE").trimmed().toUpper();
    q.FieldByName("IE").SetAsString(ie == QLatin1String("ISENTO") ? ie : SoDigitos(ie));
    q.FieldByName("FONE").SetAsString(SoDigitos(q.TextoCampo("FONE")));
    q.FieldByName("CEP").SetAsString(SoDigitos(q.TextoCampo("CEP")));
    q.FieldByName("UF").SetAsString(q.TextoCampo("UF").trimmed().toUpper());
    return true;
}

// This class and the two after it only fix the party, the form name, the title and the menu name.
// The menu name is also the key in TelasTransporte, so the two must agree.
TfrmRemetente::TfrmRemetente(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParte(contexto, TTipoParte::Remetente, "frmRemetente", "Remetente", "MnRemetente", parent) {}

TfrmDestinatario::TfrmDestinatario(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParte(contexto, TTipoParte::Destinatario, "frmDestinatario", QStringLiteral("Destinatário"),
                "MnDestinatario", parent) {}

TfrmTomador::TfrmTomador(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParte(contexto, TTipoParte::Tomador, "frmTomador", QStringLiteral("Tomador de Serviço"),
                "MnTomador", parent) {}

TfrmReboques::TfrmReboques(core::TContextoAplicacao& contexto, QWidget* parent)
    : TTelaCadastro(contexto, DefinicaoReboques(), parent) {
    // The title is set once, from the tractor that is current when the screen is created.
    const data::TQuery& cavalo = Dados->qryVeiculos_cavalo;
    if (cavalo.Active() && !cavalo.IsEmpty())
        setWindowTitle(QStringLiteral("Reboques do veículo ") + Texto(cavalo, "PLACA"));
}

// Refuses a new trailer when there is no tractor row or its plate is blank, because the plate is
// the only link between the two.
void TfrmReboques::Novo() {
    const data::TQuery& cavalo = Dados->qryVeiculos_cavalo;
    if (!cavalo.Active() || cavalo.IsEmpty() || Texto(cavalo, "PLACA").trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Selecione o veículo do reboque!"));
        return;
    }
    TTelaCadastro::Novo();
}

TfrmVeiculos::TfrmVeiculos(core::TContextoAplicacao& contexto, QWidget* parent)
    : TTelaCadastro(contexto, DefinicaoVeiculos(), parent) {
    btnReboques = new QPushButton(QStringLiteral("F7 | Reboques"), pgLista);
    btnReboques->setObjectName("btnReboques");
    // Keeps Enter in a dialog from pressing this button by default.
    btnReboques->setAutoDefault(false);
    // Index 2 puts it third in the base screen's row of buttons, so a change in their order moves
    // it.
    botoesLista->insertWidget(2, btnReboques);
    connect(btnReboques, &QPushButton::clicked, this,
            [this] { registers::Protegido([this] { Reboques(); }); });
}

void TfrmVeiculos::Reboques() {
    if (!Lista().Active() || Lista().IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Selecione o veículo do reboque!"));
        return;
    }
    // A local object: the trailer screen is built from the tractor current now and is destroyed
    // when ExecModal returns.
    TfrmReboques reboques(contexto_, this);
    ui::ExecModal(reboques);
}

void TfrmVeiculos::Editar() {
    // Taken before the editing starts, because afterwards the field holds what the user types and
    // the old plate is needed to find the trailers.
    placaEditada_ = Lista().Active() && !Lista().IsEmpty() ? Lista().TextoCampo("PLACA") : QString();
    TTelaCadastro::Editar();
}

void TfrmVeiculos::Gravar() {
    // Read before the base class saves, as saving ends the edit state that tells a changed row
    // from a new one.
    const bool editando = Lista().State() == data::TDataSetState::dsEdit;
    TTelaCadastro::Gravar();
    // A new vehicle has no old plate to follow. If the screen is not back on the list, the save is
    // taken as not done and the old plate is kept for the next try.
    if (!editando || !NaLista()) return;
    // trailers keep their tractor when its plate is corrected
    SegueReboques(contexto_.Sessao(), placaEditada_, Lista().TextoCampo("PLACA"));
    // With "ABC1234" corrected to "ABC1D23", the call above gets both plates; the old one is then
    // dropped so that it cannot serve a later save.
    placaEditada_.clear();
}

// True means the key was used. F7 works only on the list, so trailers are not opened in the middle
// of an edit.
bool TfrmVeiculos::TeclaPropria(QObject*, QKeyEvent* e) {
    if (!NaLista() || e->key() != Qt::Key_F7) return false;
    Reboques();
    return true;
}

const std::vector<TTelaTransporte>& TelasTransporte() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The trailer screen is not in the table because it needs a selected vehicle and is reached
    // from there.
    static const std::vector<TTelaTransporte> telas{
        {"MnVeiculos", Cria<TfrmVeiculos>},
        {"MnTomador", Cria<TfrmTomador>},
        {"MnDestinatario", Cria<TfrmDestinatario>},
        {"MnRemetente", Cria<TfrmRemetente>},
    };
    return telas;
}

} // namespace qelt::transport
