/*
 * Answers the yes/no field checks made before SPED lines are written. Documents go on to
 * Validador, with CPF and CNPJ passing when empty; state, postal code and state registration get
 * no such pass here. Municipality, genre and consumption codes are decided here, by table or by
 * shape.
 */
#include "sped/TXTUtils.h"

#include "platform/brasil/Municipios.h"
#include "sped/Validador.h"

namespace qelt::sped {

namespace {
constexpr const char* kConsumo06e28[] = {"01", "02", "03", "04", "05", "06", "07", "08"};
constexpr const char* kConsumo29[] = {"00", "01", "02", "03", "04", "05", "06", "07", "20",
                                      "21", "22", "23", "24", "25", "26", "27", "80", "90",
                                      "91", "92", "93", "94", "95", "96", "97", "99"};

template <size_t N> bool Contem(const char* const (&tabela)[N], const QString& valor) {
    for (const char* c : tabela)
        if (valor == QLatin1String(c)) return true;
    return false;
}
} // namespace

bool UFValida(const QString& UF) {
    return ValidarUF(UF);
}
bool CEPValido(const QString& CEP, const QString& UF) {
    return ValidarCEP(CEP, UF);
}
bool CNPJValido(const QString& CNPJ) {
    return CNPJ.isEmpty() || ValidarCNPJ(CNPJ);
}
bool CPFValido(const QString& CPF) {
    return CPF.isEmpty() || ValidarCPF(CPF);
}
bool IEValida(const QString& IE, const QString& UF) {
    return ValidarIE(IE, UF);
}

bool CodMunicipioValido(int ACodMunicipio) {
    // 9999999 stands for abroad in the EFD; it is not in the IBGE table.
    if (ACodMunicipio == 9999999) return true;
    // Built at the first call and kept for later ones; a code not found gives null, hence false.
    static const br::TMunicipios tabela;
    return tabela.BuscarPorCodigo(ACodMunicipio) != nullptr;
}

bool CodGeneroValido(const QString& ACodigo) {
    // The 100 genre codes are exactly the two-digit texts "00" to "99".
    return ACodigo.size() == 2 && SoDigitos(ACodigo);
}

// Only models 06, 28 and 29 restrict the code: "08" passes under 06 but not under 29, whose list
// jumps from "07" to "20".
bool CodConsValido(const QString& ACodModDoc, const QString& ACodCons) {
    if (ACodModDoc == QLatin1String("06") || ACodModDoc == QLatin1String("28"))
        return Contem(kConsumo06e28, ACodCons);
    if (ACodModDoc == QLatin1String("29")) return Contem(kConsumo29, ACodCons);
    return true;
}

QString PreencheZeros(const QString& ATexto, int ATamanho) {
    // "123" at 7 becomes "0000123"; a longer text comes back whole, not cut.
    return ATexto.rightJustified(ATamanho, QLatin1Char('0'));
}

} // namespace qelt::sped
