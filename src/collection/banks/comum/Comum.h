#pragma once
#include "collection/BoletoTipos.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <functional>

// Pieces that banks of different families compute alike.
namespace qelt::collection {
class TRegistroCNAB;
class TVizeBoleto;
class TVizeCalcDigito;
class TVizeSacado;
class TVizeTitulo;
} // namespace qelt::collection

namespace qelt::collection::Comum {

// Modulo 10, weights 2 and 1 from the rightmost digit, a product above 9 counting as the
// sum of its digits; 10 becomes 0.
QString DigitoModulo10(TVizeCalcDigito& modulo, const QString& documento);

// Modulo 11, weights 2 up to `pesoFinal` from the rightmost digit: 11 minus the remainder,
// or `restoZero` / `restoUm` for a remainder of 0 / 1.
QString DigitoModulo11(TVizeCalcDigito& modulo, const QString& documento, int pesoFinal = 9,
                       QStringView restoZero = u"0", QStringView restoUm = u"0");

// "01" for a natural person, "02" for a company, `outra` for anyone else.
QString CodigoPessoa(TVizePessoa pessoa, QStringView outra = u"99");

// The date from 2000 on; no date before (the zero date included).
QDate Desde2000(const QDate& data);
// The date from 2000 on as "ddmmyy", else `vazio`.
QString DataDesde2000(const QDate& data, QStringView vazio = u"000000");
// The discount's day as "ddmmyy": zeros without a discount, "777777" for a discount without a
// day after 2000-01-01.
QString DataDescontoOuSetes(const TVizeTitulo& titulo);

// The kind of collection of carteiras 11 and 17 ("02VIN", "04DSC", "08VDR"); five blanks for
// any other kind or carteira.
QString TipoCobranca(int carteira, TVizeCaracTitulo carac);

// The payer's name, district and city trimmed, "street number complement", and the CEP's digits
// `cep` as five and three.
void CamposSacado(TRegistroCNAB& registro, const TVizeSacado& sacado, const QString& cep);

// The remittance file in its folder: the name given, else the first of nome(primeiro) ..
// nome(ultimo) that no file holds yet, the last one when all do.
QString ArquivoRemessaLivre(const TVizeBoleto& boleto, int primeiro, int ultimo,
                            const std::function<QString(int)>& nome);

} // namespace qelt::collection::Comum
