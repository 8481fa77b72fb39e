// Small services of the data module: number and text tests, rounding, the GTIN check,
// one-line lookups, the clearing of selection marks and the tray notice.
#include "dados/Arredonda.h"
#include "dados/Dados.h"
#include "dados/DialogosDados.h"
#include "finance/MarcasTitulos.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

namespace qelt::core {

bool TDados::EhNumero(const QString& s) const {
    return s.isEmpty() || br::EhNumerico(s); // an empty text holds no other character
}

// Lower case is accepted because the text is raised first. Only A to Z count: a space, a digit or
// an accented letter, as in "São", gives false. Empty text is refused here, though EhNumero
// accepts it.
bool TDados::EhLetra(const QString& s) const {
    if (s.isEmpty()) return false;
    for (const QChar c : s.toUpper())
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Only the first 255 characters are looked at; digits after them are dropped.
QString TDados::SoNumero(const QString& fField) const {
    return br::SomenteDigitos(fField.left(255));
}

// ValidarDocGTIN answers with an error text, so an empty answer means a valid code.
bool TDados::ValidaGTIN(const QString& AGTIN) const {
    return br::EhNumerico(AGTIN) && br::ValidarDocGTIN(AGTIN).isEmpty();
}

double TDados::Truncar(double Valor, int casas) const {
    return core::Truncar(Valor, casas);
}

double TDados::TBRound(double Value, int Decimals) const {
    return core::TBRound(Value, Decimals);
}

int TDados::buscacodigoPessoa(const QString& referencia) {
    qryConsulta.Close();
    qryConsulta.SetSQL("SELECT CODIGO FROM PESSOA WHERE REFERENCIA = :REFERENCIA");
    qryConsulta.ParamByName("REFERENCIA").SetAsString(referencia);
    qryConsulta.Open();
    // Returns 0 when nobody has this reference. The shared qryConsulta stays open, which is why
    // each lookup here closes it before setting its own SQL.
    return qryConsulta.IsEmpty() ? 0 : qryConsulta.Fields(0).AsInteger();
}

// The caller's SQL must give the code as its first column. The same text goes to its first two
// parameters, so one query can search two columns at once. No match throws, instead of returning 0
// as the person lookup does.
int TDados::buscacodigoProduto(const QString& sql, const QString& parametro) {
    qryConsulta.Close();
    qryConsulta.SetSQL(sql);
    const QStringList nomes = qryConsulta.ParamNames();
    for (int i = 0; i < nomes.size() && i < 2; ++i)
        qryConsulta.ParamByName(nomes[i]).SetAsString(parametro);
    qryConsulta.Open();
    if (qryConsulta.IsEmpty()) throw Exception(QStringLiteral("Produto não encontrado!"));
    return qryConsulta.Fields(0).AsInteger();
}

bool TDados::BuscaPlanoConta(int codigo) {
    qryConsulta.Close();
    qryConsulta.SetSQL("SELECT CODIGO FROM PLANO WHERE CODIGO = :CODIGO");
    qryConsulta.ParamByName("CODIGO").SetAsInteger(codigo);
    qryConsulta.Open();
    return !qryConsulta.IsEmpty();
}

// The answer is the text SIM or NAO, not a bool. " 5102 " is looked up as 5102, while "5.102" or
// an empty text throws before the query is touched.
QString TDados::BuscarCFOP(const QString& CFOP) {
    bool ok = false;
    const int codigo = CFOP.trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(CFOP));
    qryConsulta.Close();
    qryConsulta.SetSQL("SELECT CODIGO FROM CFOP WHERE CODIGO = :CODIGO");
    qryConsulta.ParamByName("CODIGO").SetAsInteger(codigo);
    qryConsulta.Open();
    return qryConsulta.IsEmpty() ? QStringLiteral("NAO") : QStringLiteral("SIM");
}

void TDados::limpaFlagCR(int codigo) {
    finance::LimpaMarcaReceber(Conexao, codigo);
}

void TDados::limpaFlagCP(int codigo) {
    finance::LimpaMarcaPagar(Conexao, codigo);
}

void TDados::mensagens(const QString& mensagem) {
    DialogosDados().Notifica(mensagem);
}

} // namespace qelt::core
