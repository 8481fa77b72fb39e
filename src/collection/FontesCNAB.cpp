/*
 * Turns a field key such as "conta" into the text written in a remittance field. A constant table
 * holds, for each key, a form and, except for the remittance number, the function that fetches the
 * raw value from the bank, the title or the clock. Indice finds the row of a key; Valor calls the
 * row's function and fits the result to the field's width as the form demands. The object keeps
 * references to the bank and the title, not copies, so both must outlive it.
 */
#include "collection/FontesCNAB.h"

#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/RegistroCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

namespace {

// The form decides what becomes of a value wider than its field: Texto is returned whole, Final
// keeps its end, Digitos drops leading zeros only, and Numero, Remessa and Valor refuse it. Data
// is built for the width.
enum class TForma { Texto, Final, Digitos, Numero, Remessa, Data, Valor };

// One row of the table. The form settles which function Valor calls, so a row fills that pointer
// and leaves the others null; Remessa calls none, because its number comes from the TFontesCNAB
// object.
struct TFonte {
    const char16_t* chave;
    TForma forma;
    // Must be true for a row whose function reads the title: those functions dereference it
    // untested, and Valor checks this flag before calling them.
    bool doTitulo;
    QString (*texto)(const TVizeBancoClass&, const TVizeTitulo*);
    QDate (*data)(const TVizeTitulo*) = nullptr;
    double (*valor)(const TVizeTitulo*) = nullptr;
    QDate (*dataDoBanco)(const TVizeBancoClass&) = nullptr; // a date of the bank's (null: of `data`)
};

using B = const TVizeBancoClass&;
using T = const TVizeTitulo*; // null only for the bank's sources

// A row's position is the number that Indice returns and Valor takes. Keys are to be unique, since
// the search stops at the first match.
const TFonte kFontes[] = {
    {u"banco", TForma::Digitos, false, [](B b, T) { return QString::number(b.Numero()); }},
    {u"banco.nome", TForma::Texto, false, [](B b, T) { return b.Nome(); }},
    {u"arquivo.data", TForma::Data, false, nullptr, [](T) { return AgoraBoleto().date(); }},
    {u"arquivo.hora", TForma::Texto, false, [](B, T) { return AgoraBoleto().time().toString(u"HHmmss"_qs); }},
    {u"arquivo.versao", TForma::Numero, false,
     [](B b, T) { return QString::number(b.LayoutVersaoArquivo()); }},
    {u"lote.versao", TForma::Numero, false, [](B b, T) { return QString::number(b.LayoutVersaoLote()); }},
    {u"arquivo.densidade", TForma::Texto, false, [](B b, T) { return b.DensidadeGravacao(); }},
    {u"remessa.numero", TForma::Remessa, false, nullptr},
    // the remittance's header: the date the boleto carries, else today's
    {u"remessa.data", TForma::Data, false, nullptr, nullptr, nullptr,
     [](B b) {
         // Valor writes an invalid date as zeros, so the fallback to today has to be made here.
         return b.VIZeBoleto().DataArquivo.isValid() ? b.VIZeBoleto().DataArquivo : AgoraBoleto().date();
     }},
    {u"arquivo.data_aaaammdd", TForma::Texto, false,
     [](B, T) { return FormatarData(AgoraBoleto().date(), u"yyyymmdd"_qs); }},
    {u"movimento.parametro", TForma::Texto, false, [](B b, T) { return b.CodParametroMovimento(); }},
    {u"cedente.transmissao", TForma::Texto, false, [](B b, T) { return b.Cedente().CodigoTransmissao; }},
    {u"cedente.modalidade", TForma::Texto, false, [](B b, T) { return b.Cedente().Modalidade; }},
    {u"agencia.ultimos", TForma::Final, false, [](B b, T) { return b.Cedente().Agencia(); }},
    {u"conta.ultimos", TForma::Final, false, [](B b, T) { return b.Cedente().Conta(); }},
    {u"credito.data", TForma::Data, false, nullptr, nullptr, nullptr,
     [](B b) { return b.VIZeBoleto().DataCreditoLanc; }},
    {u"cedente.nome", TForma::Texto, false, [](B b, T) { return b.Cedente().Nome; }},
    {u"cedente.documento", TForma::Digitos, false, [](B b, T) { return b.Cedente().CNPJCPF(); }},
    {u"cedente.tipo_inscricao", TForma::Numero, false,
     [](B b, T) { return b.Cedente().TipoInscricao() == pFisica ? u"1"_qs : u"2"_qs; }},
    {u"cedente.inscricao", TForma::Numero, false, [](B b, T) { return b.CodigoInscricaoCedente(); }},
    {u"cedente.nome.maiusculas", TForma::Texto, false,
     [](B b, T) { return TextoSemAcento(b.Cedente().Nome).toUpper(); }},
    {u"arquivo.ambiente", TForma::Texto, false,
     [](B b, T) { return b.VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_qs : u"REMESSA-PRODUCAO"_qs; }},
    {u"cedente.codigo", TForma::Texto, false, [](B b, T) { return b.Cedente().CodigoCedente; }},
    {u"cedente.convenio", TForma::Texto, false, [](B b, T) { return b.Cedente().Convenio; }},
    {u"agencia", TForma::Digitos, false, [](B b, T) { return b.Cedente().Agencia(); }},
    {u"agencia.dv", TForma::Texto, false, [](B b, T) { return b.Cedente().AgenciaDigito; }},
    {u"conta", TForma::Digitos, false, [](B b, T) { return b.Cedente().Conta(); }},
    {u"conta.dv", TForma::Texto, false, [](B b, T) { return b.Cedente().ContaDigito; }},
    {u"agencia_conta.dv", TForma::Texto, false,
     [](B b, T) { return b.Cedente().DigitoVerificadorAgenciaConta; }},
    {u"titulo.numero_documento", TForma::Texto, true, [](B, T t) { return t->NumeroDocumento; }},
    {u"titulo.seu_numero", TForma::Texto, true, [](B, T t) { return t->SeuNumero; }},
    {u"titulo.carteira", TForma::Texto, true, [](B, T t) { return t->Carteira(); }},
    {u"titulo.vencimento", TForma::Data, true, nullptr, [](T t) { return t->Vencimento(); }},
    {u"titulo.emissao", TForma::Data, true, nullptr, [](T t) { return t->DataDocumento; }},
    {u"titulo.valor", TForma::Valor, true, nullptr, nullptr, [](T t) { return t->ValorDocumento(); }},
    {u"titulo.abatimento", TForma::Valor, true, nullptr, nullptr, [](T t) { return t->ValorAbatimento; }},
    {u"titulo.iof", TForma::Valor, true, nullptr, nullptr, [](T t) { return t->ValorIOF; }},
    {u"titulo.aceite", TForma::Texto, true, [](B, T t) { return t->Aceite == atSim ? u"A"_qs : u"N"_qs; }},
    {u"desconto.valor", TForma::Valor, true, nullptr, nullptr, [](T t) { return t->ValorDesconto; }},
    // the discount's day only with a discount to give
    {u"desconto.data", TForma::Data, true, nullptr,
     [](T t) { return t->ValorDesconto > 0 ? t->DataDesconto : QDate(); }},
    {u"sacado.nome", TForma::Texto, true, [](B, T t) { return t->Sacado.NomeSacado; }},
    {u"sacado.documento", TForma::Digitos, true, [](B, T t) { return t->Sacado.CNPJCPF; }},
    {u"sacado.logradouro", TForma::Texto, true, [](B, T t) { return t->Sacado.Logradouro; }},
    {u"sacado.numero", TForma::Texto, true, [](B, T t) { return t->Sacado.Numero; }},
    {u"sacado.complemento", TForma::Texto, true, [](B, T t) { return t->Sacado.Complemento; }},
    {u"sacado.bairro", TForma::Texto, true, [](B, T t) { return t->Sacado.Bairro; }},
    {u"sacado.cep", TForma::Digitos, true, [](B, T t) { return t->Sacado.CEP; }},
    {u"sacado.cidade", TForma::Texto, true, [](B, T t) { return t->Sacado.Cidade; }},
    {u"sacado.uf", TForma::Texto, true, [](B, T t) { return t->Sacado.UF; }},
    {u"sacado.email", TForma::Texto, true, [](B, T t) { return t->Sacado.Email; }},
    {u"avalista.nome", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.NomeAvalista; }},
    {u"avalista.documento", TForma::Digitos, true, [](B, T t) { return t->Sacado.SacadoAvalista.CNPJCPF; }},
    {u"avalista.logradouro", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.Logradouro; }},
    {u"avalista.numero", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.Numero; }},
    {u"avalista.complemento", TForma::Texto, true,
     [](B, T t) { return t->Sacado.SacadoAvalista.Complemento; }},
    {u"avalista.bairro", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.Bairro; }},
    {u"avalista.cep", TForma::Digitos, true, [](B, T t) { return t->Sacado.SacadoAvalista.CEP; }},
    {u"avalista.cidade", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.Cidade; }},
    {u"avalista.uf", TForma::Texto, true, [](B, T t) { return t->Sacado.SacadoAvalista.UF; }},
};

} // namespace

int TFontesCNAB::Indice(QStringView chave) {
    for (const TFonte& f : kFontes)
        if (chave == QStringView(f.chave)) return int(&f - kFontes);
    // -1 is not an index into the table, so it must be kept from Valor.
    return -1;
}

// fonte must be an index found by Indice. A missing title or remittance number raises EVizeBoleto,
// while a value that does not fit raises ERegistroCNAB.
QString TFontesCNAB::Valor(int fonte, const TCampoCNAB& campo) const {
    const TFonte& f = kFontes[fonte];
    if (f.doTitulo && !fTitulo)
        throw EVizeBoleto(QStringLiteral("O campo %1 é de um título, e este registro não tem título")
                              .arg(QStringView(f.chave)));
    // Null from here on only for rows whose functions ignore it.
    const TVizeTitulo* const t = fTitulo;
    switch (f.forma) {
    case TForma::Texto:
        return f.texto(fBanco, t);
    case TForma::Final:
        // An account "0012345" in a field of 5 gives "12345"; a shorter one comes back as it is.
        return f.texto(fBanco, t).right(campo.Largura());
    case TForma::Digitos: {
        // a document, CEP, agency or account is its digits or nothing: never cut
        const QString digitos = OnlyNumber(f.texto(fBanco, t));
        const qsizetype excesso = digitos.size() - campo.Largura();
        if (excesso <= 0) return digitos;
        // The surplus at the front must be all zeros. In a field of 3, "00123" has a surplus of 2,
        // both zeros, and gives "123"; "12345" has "12" there and is refused.
        if (digitos.left(excesso).count(u'0') != excesso)
            throw ERegistroCNAB(QStringLiteral("O valor %1 não cabe no campo %2 (%3 posições)")
                                    .arg(digitos, QStringView(f.chave))
                                    .arg(campo.Largura()));
        return digitos.mid(excesso);
    }
    case TForma::Numero:
    case TForma::Remessa: {
        // Tests whether a number was given, not whether it is zero: a remittance number of 0
        // passes and is written as zeros. The check has to come before the optional is
        // dereferenced below.
        if (f.forma == TForma::Remessa && !fNumeroRemessa)
            throw EVizeBoleto(QStringLiteral("O campo %1 é o número da remessa, e este registro não o tem")
                                  .arg(QStringView(f.chave)));
        // a number is written whole, zero-filled as in a numeric field even where the field is text
        const QString numero =
            f.forma == TForma::Remessa ? QString::number(*fNumeroRemessa) : f.texto(fBanco, t);
        // Leading zeros count here, unlike in Digitos: "0012" is refused by a field of 3.
        if (numero.size() > campo.Largura())
            throw ERegistroCNAB(QStringLiteral("O valor %1 não cabe no campo %2 (%3 posições)")
                                    .arg(numero, QStringView(f.chave))
                                    .arg(campo.Largura()));
        // 7 in a field of 3 becomes "007".
        return numero.rightJustified(campo.Largura(), u'0');
    }
    case TForma::Data: {
        // The bank's date function is used when the row has one. Otherwise data is called, and for
        // arquivo.data t may be null, which that function ignores.
        const QDate data = f.dataDoBanco ? f.dataDoBanco(fBanco) : f.data(t);
        // Only a width of 6 gets the two-digit year; other widths get the eight-digit form. No
        // date gives zeros over the full width, so an optional date such as desconto.data needs no
        // case of its own.
        return data.isValid() ? FormatarData(data, campo.Largura() == 6 ? u"ddmmyy"_qs : u"ddmmyyyy"_qs)
                              : QString(campo.Largura(), u'0');
    }
    case TForma::Valor:
        break;
    }
    // an amount with more digits than its field is refused, never cut
    const double valor = f.valor(t);
    // Formatted first at a generous width, so that the amount's real digits can be counted before
    // the field's width is applied. The loop below leaves at least one digit, so zero counts as
    // one.
    QString digitos = CampoValor(valor, 20);
    while (digitos.size() > 1 && digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    // The two decimals count as digits: 1234.56 has the six digits 123456, which a field of 5
    // refuses and a field of 6 takes.
    if (digitos.size() > campo.Largura())
        throw ERegistroCNAB(QStringLiteral("O valor %1 não cabe no campo %2 (%3 posições)")
                                .arg(QString::number(valor, 'f', 2), QStringView(f.chave))
                                .arg(campo.Largura()));
    // Formatted anew, as digitos has lost the leading zeros that fill the field.
    return CampoValor(valor, campo.Largura());
}

} // namespace qelt::collection
