/*
 * Sets up the receipt printer from this computer's terminal row and sends it the logo and texts.
 * ConfiguraImpressora has to run before the printing methods, since it is what fills in the model,
 * port and layout and activates the component. Each of the three first asks naoUsaImpressora,
 * which also positions the shared qryTerminal, and returns silently when this terminal has no
 * receipt roll. The queries belong to TDados, so their state is shared with its other users.
 */
#include "dados/DMImpressao.h"

#include "dados/Dados.h"

#include <QFileInfo>

namespace qelt::core {

TDMImpressao* DMImpressao = nullptr;

namespace {

using posprinter::TPosPrinterModelo;

// A column read as a number, or the default when it holds none.
int numero(const data::TQuery& q, const char* campo, int padrao) {
    // A missing column, an empty value and text that is not an integer all give padrao; " 48 "
    // gives 48.
    const data::TField* f = q.FindField(campo);
    if (!f) return padrao;
    bool ok = false;
    const int n = f->AsString().trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// A margin in millimetres; empty or unreadable is none.
double milimetros(const data::TQuery& q, const char* campo) {
    const data::TField* f = q.FindField(campo);
    if (!f || f->IsNull()) return 0;
    // A negative margin counts as 0.
    return qMax(0.0, f->AsFloat());
}

} // namespace

TDMImpressao::TDMImpressao(TDados& dados, QObject* parent) : QObject(parent), dados_(dados) {
    // The newest module takes over the global pointer; the destructor clears it only if it still
    // points to the one being destroyed.
    DMImpressao = this;
    // Design settings of the component.
    VIZePosPrinter1.ConfigBarras = posprinter::TConfigBarras{false, 0, 0, 0};
    VIZePosPrinter1.ConfigQRCode = posprinter::TConfigQRCode{2, 4, 0};
    VIZePosPrinter1.LinhasEntreCupons = 0;
}

TDMImpressao::~TDMImpressao() {
    if (DMImpressao == this) DMImpressao = nullptr;
}

TPosPrinterModelo TDMImpressao::ModeloDaImpressora(const QString& modelo) {
    return posprinter::ModeloPorNome(modelo);
}

void TDMImpressao::posicionaTerminal() {
    data::TQuery& t = dados_.qryTerminal;
    // A row already open for this terminal is kept and not read again. An empty result does not
    // count, so a terminal without a row is looked up on each call.
    if (t.Active() && !t.IsEmpty() && t.FieldByName("NOME").AsString() == dados_.NomeTerminal) return;
    t.Close();
    t.ParamByName("NOME").SetAsString(dados_.NomeTerminal);
    t.Open();
}

bool TDMImpressao::naoUsaImpressora() {
    posicionaTerminal();
    const data::TQuery& t = dados_.qryTerminal;
    // "2" is the receipt roll; "1" (A4) and a computer without its row print nothing here
    return t.IsEmpty() || t.FieldByName("TIPOIMPRESSORA").AsString().trimmed() != "2";
}

void TDMImpressao::ConfiguraImpressora(const QString& Tipo) {
    if (naoUsaImpressora()) return;
    const data::TQuery& t = dados_.qryTerminal;
    // The component is deactivated before its settings change and activated again only once they
    // are all in place.
    VIZePosPrinter1.Desativar();
    const auto texto = [&t](const char* campo) {
        const data::TField* f = t.IsEmpty() ? nullptr : t.FindField(campo);
        return f ? f->AsString() : QString();
    };
    VIZePosPrinter1.Modelo = ModeloDaImpressora(texto("MODELO"));
    // The port keeps its case: device paths are case-sensitive here, and the port
    // prefixes are read in any case.
    VIZePosPrinter1.Porta = Tipo.isEmpty() ? texto("PORTA").trimmed() : Tipo;
    VIZePosPrinter1.Velocidade = numero(t, "VELOCIDADE", 0);
    // without typed columns a said roll gives them
    VIZePosPrinter1.LarguraBobina = numero(t, "LARGURA_BOBINA", 0);
    // Depends on LarguraBobina, so it must come after the line above. With COLUNAS empty, a width
    // of 80 gives 0 columns, and no width gives 42.
    VIZePosPrinter1.ColunasFonteNormal = numero(t, "COLUNAS", VIZePosPrinter1.LarguraBobina > 0 ? 0 : 42);
    VIZePosPrinter1.MargemEsquerda = milimetros(t, "MARGEM_ESQUERDA");
    VIZePosPrinter1.MargemDireita = milimetros(t, "MARGEM_DIREITA");
    VIZePosPrinter1.LinhasEntreCupons = numero(t, "LINHAS_ENTRE_CUPOM", 5);
    VIZePosPrinter1.EspacoEntreLinhas = numero(t, "ESPACO_ENTRE_LINHAS", 0);
    VIZePosPrinter1.ConfigLogo.KeyCode1 = numero(t, "L1", 32);
    VIZePosPrinter1.ConfigLogo.KeyCode2 = numero(t, "L2", 32);
    VIZePosPrinter1.ConfigLogo.FatorX = numero(t, "L3", 1);
    VIZePosPrinter1.ConfigLogo.FatorY = numero(t, "L4", 1);
    VIZePosPrinter1.Ativar();
}

void TDMImpressao::ImprimeLogo() {
    if (naoUsaImpressora()) return;
    data::TQuery& config = dados_.qryConfig;
    // The company's settings are opened only if nobody has done so yet, and stay open afterwards.
    if (!config.Active()) {
        config.ParamByName("EMPRESA").SetAsInteger(dados_.idEmpresa);
        config.Open();
    }
    if (config.IsEmpty()) return;
    const QString logo = config.FieldByName("LOGOMARCA").AsString();
    // A logo path that is empty or leads to no file is skipped without a message, and the receipt
    // goes on without it.
    if (logo.isEmpty() || !QFileInfo(logo).isFile()) return;
    VIZePosPrinter1.Imprimir("</ce>");
    VIZePosPrinter1.ImprimirImagemArquivo(logo);
}

void TDMImpressao::ImprimeTexto(const QStringList& sl) {
    if (naoUsaImpressora()) return;
    // The lines travel in Buffer, replacing what it held; the Imprimir call below passes an empty
    // text of its own.
    VIZePosPrinter1.Buffer = sl;
    if (!VIZePosPrinter1.CortaPapel) VIZePosPrinter1.CortarPapel(true);
    VIZePosPrinter1.Imprimir(QString(), true, true, 1);
}

} // namespace qelt::core
