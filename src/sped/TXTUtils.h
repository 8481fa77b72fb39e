#pragma once
#include <QString>

namespace qelt::sped {

// Yes/no answers for the field checks of the SPED writers; none of them raises.
bool UFValida(const QString& UF);
bool CEPValido(const QString& CEP, const QString& UF);
bool CNPJValido(const QString& CNPJ); // empty passes
bool CPFValido(const QString& CPF);   // empty passes
bool IEValida(const QString& IE, const QString& UF);
bool CodMunicipioValido(int ACodMunicipio);
bool CodGeneroValido(const QString& ACodigo);
bool CodConsValido(const QString& ACodModDoc, const QString& ACodCons);
QString PreencheZeros(const QString& ATexto, int ATamanho);

} // namespace qelt::sped
