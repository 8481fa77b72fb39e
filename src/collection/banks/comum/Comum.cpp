/*
 * Computes check digits, normalises dates, translates person and collection codes, fills the
 * payer's fields and picks a free remittance file name for the bank classes. The functions keep no
 * state of their own. The check digit functions do work on the caller's calculator, resetting it
 * before each use so that settings from one calculation do not reach the next.
 */
#include "collection/banks/comum/Comum.h"

#include "collection/Boleto.h"
#include "collection/CalcDigito.h"
#include "collection/RegistroCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::collection::Comum {

QString DigitoModulo10(TVizeCalcDigito& modulo, const QString& documento) {
    // The defaults are set first because the calculator is reused; the modulo 10 formula and the
    // final weight must come after them or they would be lost.
    modulo.CalculoPadrao();
    modulo.FormulaDigito = frModulo10;
    modulo.MultiplicadorFinal = 1;
    modulo.Documento = documento;
    modulo.Calcular();
    return QString::number(modulo.DigitoFinal);
}

// Uses the remainder and not the calculator's own digit, since 11 minus 0 or 1 gives 11 or 10,
// which are not single digits, and banks replace them differently. A remainder of 4 gives 7. The
// formula is not set here, so CalculoPadrao has to undo the one left by DigitoModulo10.
QString DigitoModulo11(TVizeCalcDigito& modulo, const QString& documento, int pesoFinal,
                       QStringView restoZero, QStringView restoUm) {
    modulo.CalculoPadrao();
    modulo.MultiplicadorFinal = pesoFinal;
    modulo.Documento = documento;
    modulo.Calcular();
    if (modulo.ModuloFinal == 0) return restoZero.toString();
    if (modulo.ModuloFinal == 1) return restoUm.toString();
    return QString::number(11 - modulo.ModuloFinal);
}

QString CodigoPessoa(TVizePessoa pessoa, QStringView outra) {
    if (pessoa == pFisica) return QStringLiteral("01");
    if (pessoa == pJuridica) return QStringLiteral("02");
    return outra.toString();
}

QDate Desde2000(const QDate& data) {
    return data.isValid() && data >= QDate(2000, 1, 1) ? data : QDate();
}

QString DataDesde2000(const QDate& data, QStringView vazio) {
    const QDate desde = Desde2000(data);
    return desde.isValid() ? DataCNAB(desde, QStringLiteral("ddmmyy")) : vazio.toString();
}

QString DataDescontoOuSetes(const TVizeTitulo& titulo) {
    if (titulo.ValorDesconto <= 0) return QStringLiteral("000000");
    // The comparison is strict, unlike the one in Desde2000: 2000-01-01 itself counts here as a
    // missing day and gives "777777".
    const QDate& data = titulo.DataDesconto;
    return data.isValid() && data > QDate(2000, 1, 1) ? DataCNAB(data, QStringLiteral("ddmmyy"))
                                                      : QStringLiteral("777777");
}

QString TipoCobranca(int carteira, TVizeCaracTitulo carac) {
    if (carteira == 11 || carteira == 17) {
        if (carac == tcVinculada) return QStringLiteral("02VIN");
        if (carac == tcDescontada) return QStringLiteral("04DSC");
        if (carac == tcVendor) return QStringLiteral("08VDR");
    }
    return QString(5, u' ');
}

// The postal code is split by position, so `cep` must already be digits only: 01310100 gives 01310
// and 100. A shorter one leaves the suffix short or empty.
void CamposSacado(TRegistroCNAB& registro, const TVizeSacado& s, const QString& cep) {
    registro.Campo(u"sacado.nome", s.NomeSacado.trimmed())
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"sacado.bairro", s.Bairro.trimmed())
        .Campo(u"sacado.cep", cep.left(5))
        .Campo(u"sacado.cep_sufixo", cep.mid(5, 3))
        .Campo(u"sacado.cidade", s.Cidade.trimmed());
}

QString ArquivoRemessaLivre(const TVizeBoleto& boleto, int primeiro, int ultimo,
                            const std::function<QString(int)>& nome) {
    // Without a folder the name is used as it is. QDir::filePath leaves an absolute name
    // unchanged, so such a name ignores the folder.
    const auto caminho = [&boleto](const QString& arquivo) {
        return boleto.DirArqRemessa.isEmpty() ? arquivo : QDir(boleto.DirArqRemessa).filePath(arquivo);
    };
    // A name chosen by the caller is returned even when that file exists; the search below applies
    // only to generated names.
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    QString candidato = caminho(nome(primeiro));
    // With names 1 to 3 and files 1 and 2 present, the loop moves to 2 and then to 3, where the
    // bound stops it without testing 3. The function only looks; it creates no file, so the name
    // is not reserved.
    for (int n = primeiro; n < ultimo && QFileInfo::exists(candidato);)
        candidato = caminho(nome(++n));
    return candidato;
}

} // namespace qelt::collection::Comum
