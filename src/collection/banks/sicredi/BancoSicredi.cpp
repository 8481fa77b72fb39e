/*
 * Computes the Sicredi forms of a title's identifiers, the remittance file's name and the texts of
 * the motives the bank returns. The generation feeds the check digit, both feed the formatted
 * nosso número, and the barcode's free field reuses that number stripped to its digits, so a
 * change in one step shows up in the slip, the barcode and the remittance. Motive texts, discount
 * codes and some defaults depend on the layout chosen in the boleto. Most methods read the current
 * Cedente, which must be filled in before they are called.
 */
#include "collection/banks/sicredi/BancoSicredi.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSicredi, cobSicred);

namespace {

// Two digits in every case: "7" gives "07", and a value with no digits gives "00".
QString PostoSicredi(const QString& agenciaDigito) {
    return PadLeft(OnlyNumber(agenciaDigito), 2, u'0').right(2);
}

// Pads first and cuts second, so a short code is completed on the left ("123" gives "00123") and a
// long one keeps its first five characters.
QString CodigoCedenteSicredi(const QString& codigo) {
    return PadLeft(codigo, 5, u'0').left(5);
}

} // namespace

// Nine is the nosso número without its separators: two for the year, one for the generation, five
// for the sequence and one for the check digit.
TVizeBancoSicredi::TVizeBancoSicredi(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"sicredi") {
    fpLeitura240.segmentosU = u"U"_s;
    fpLeitura240.tamanhoNossoNumero = 9;
    fpLeitura400.tamanhoNossoNumero = 9;
}

// The calculator is a local, so nothing carries over from one call to the next and the method can
// be static.
QString TVizeBancoSicredi::DigitoSicredi(const QString& texto) {
    TVizeCalcDigito modulo;
    return Comum::DigitoModulo11(modulo, texto);
}

// The co-operative's own issue gives the whole generation; otherwise it follows the year.
QString TVizeBancoSicredi::GeracaoNossoNumero(TVizeTitulo* ATitulo) const {
    // The code replaces the year just when it has exactly three characters. With any other length
    // the year is put in front: a document of 2024 with the code "2" gives "242".
    if (Cedente().ResponEmissao == tbBancoEmite && ATitulo->CodigoGeracao().size() == 3)
        return ATitulo->CodigoGeracao();
    return FormatarData(ATitulo->DataDocumento, u"yy"_s) + ATitulo->CodigoGeracao();
}

QString TVizeBancoSicredi::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // An ASCII letter anywhere in AgenciaDigito makes the posto "00" in this calculation, even if
    // digits stand beside it. The other fields call PostoSicredi directly and keep those digits.
    const bool letra =
        std::ranges::any_of(c.AgenciaDigito, [](QChar l) { return l.isLetter() && l.unicode() < 128; });
    const QString posto = letra ? u"00"_s : PostoSicredi(c.AgenciaDigito);
    // The order of the parts matters, because the modulo 11 weight of a digit depends on its
    // position counted from the right.
    const QString texto = c.Agencia() + posto + CodigoCedenteSicredi(c.CodigoCedente) +
                          GeracaoNossoNumero(ATitulo) + ATitulo->NossoNumero().right(5);
    return DigitoSicredi(texto);
}

QString TVizeBancoSicredi::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    // When the bank issues the slip, a blank number or "00000" means no number is assigned yet, so
    // the field stays empty and no check digit is worked out.
    if (Cedente().ResponEmissao == tbBancoEmite) {
        const QString aparado = nosso.trimmed();
        if (aparado.isEmpty() || aparado == u"00000") return {};
    }
    const QString geracao = GeracaoNossoNumero(ATitulo);
    // With the generation "242" and the number "00123" the result is "24/200123-" followed by the
    // check digit.
    return geracao.left(2) + u'/' + geracao.mid(2) + nosso.right(5) + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

// Joins agency, posto and beneficiary code with dots: "0100", "2" and "123" give "0100.02.00123".
QString TVizeBancoSicredi::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'.' + PostoSicredi(c.AgenciaDigito) + u'.' + PadLeft(c.CodigoCedente, 5, u'0');
}

// The free field has 25 digits: 1 for the modalidade ("1" when blank), the fixed 1, 9 of nosso
// número, 4 of agency, 2 of posto, 5 of beneficiary code and the fixed "10" make 24, and their own
// check digit is the last. The count relies on MontarCampoNossoNumero returning a filled number.
QString TVizeBancoSicredi::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString modalidade = c.Modalidade.trimmed();
    const QString campo = (modalidade.isEmpty() ? u"1"_s : modalidade.left(1)) + u'1' +
                          OnlyNumber(MontarCampoNossoNumero(ATitulo)) +
                          PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PostoSicredi(c.AgenciaDigito) +
                          PadLeft(OnlyNumber(c.CodigoCedente), 5, u'0') + u"10"_s;
    return campo + DigitoSicredi(campo);
}

QString TVizeBancoSicredi::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    const QString pasta = boleto.DirArqRemessa;
    // Without a folder the bare name is used, so the existence test below looks in the current
    // working directory.
    auto caminho = [&pasta](const QString& nome) {
        return pasta.isEmpty() ? nome : QDir::toNativeSeparators(QDir(pasta).filePath(nome));
    };
    // A name set by the user is taken as it is, with no test for an existing file.
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    const QDate hoje = AgoraBoleto().date();
    // One character per month keeps the name at eight characters before the extension: code 12345
    // on 5 October gives "12345O05.crm".
    static const char kMeses[] = "123456789OND";
    const QString raiz = caminho(CodigoCedenteSicredi(Cedente().CodigoCedente) +
                                 QChar::fromLatin1(kMeses[hoje.month() - 1]) + CampoZ(hoje.day(), 2));
    QString candidato = raiz + u".crm"_s;
    // After ".crm" come ".rm2" to ".rm9" and last ".rm0"; ".rm1" is never used.
    for (int n = 2; QFileInfo::exists(candidato); ++n) {
        // n reaches 11 when ".crm", the eight names ".rm2" to ".rm9" and ".rm0" all exist, which
        // makes ten files for the day. n = 10 is still allowed because n % 10 turns it into the
        // final ".rm0".
        if (n > 10) throw qelt::Exception(u"Número máximo de 10 arquivos de remessa alcançado"_s);
        candidato = raiz + u".rm"_s + QString::number(n % 10);
    }
    return candidato;
}

// The 400 layout knows two letters, "B" for the percentage kinds and "A" for everything else,
// including a title with no discount. Other layouts use the base class's codes.
QString TVizeBancoSicredi::TipoDescontoToString(TVizeTipoDesconto AValue) {
    if (VIZeBoleto().LayoutRemessa == c400) {
        return (AValue == tdPercentualAteDataInformada || AValue == tdPercentualSobreValorNominalDiaCorrido ||
                AValue == tdPercentualSobreValorNominalDiaUtil)
                   ? u"B"_s
                   : u"A"_s;
    }
    return TVizeBancoClass::TipoDescontoToString(AValue);
}

// A date is written for a positive discount with a valid date and one of the two "until the given
// date" kinds. Otherwise the field is filled with as many zeros as AFormat has characters
// ("ddmmyyyy" gives eight), so the format's length must equal the field's width.
QString TVizeBancoSicredi::DefineDataDesconto(TVizeTitulo* ATitulo, const QString& AFormat) {
    const TVizeTitulo& t = *ATitulo;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid() &&
        (t.TipoDesconto == tdValorFixoAteDataInformada || t.TipoDesconto == tdPercentualAteDataInformada))
        return FormatarData(t.DataDesconto, AFormat);
    return QString(AFormat.size(), u'0');
}

namespace {

// The text of the code in one of the folder's CNAB 240 motive tables; nullptr when none.
// Numbers match as numbers ("1" is "01"), letters as text.
const char* ProcurarMotivoSicredi(QStringView tabela, const QString& codigo) {
    bool numero = false;
    const int n = codigo.toInt(&numero);
    return TextosDados::TextoDoCodigo(u"sicredi", tabela,
                                      numero ? QString::number(n).rightJustified(2, u'0') : codigo);
}

// Column 1 of the type's row is a comma-separated list of tables, tried in order until one has the
// code, so the first table takes priority for a repeated code.
QString Motivo240Sicredi(TVizeTipoOcorrencia tipo, const QString& codigo) {
    const std::vector<const char*>* tabelas = TextosDados::LinhaDoTipo(u"sicredi", u"Motivos240", tipo, 0);
    if (tabelas)
        for (const QString& tabela : QString::fromUtf8((*tabelas)[1]).split(u','))
            if (const char* texto = ProcurarMotivoSicredi(tabela, codigo)) return QString::fromUtf8(texto);
    bool numerico = false;
    codigo.toInt(&numerico);
    // A third column in the row marks types whose unlisted codes with letters have no text at all.
    // Unlisted numbers still get the generic label: "1" becomes "01 - Outros motivos".
    if (!numerico && tabelas && tabelas->size() > 2) return {};
    return PadLeft(codigo, 2, u'0') + u" - Outros motivos"_s;
}

QString Motivo400Sicredi(TVizeTipoOcorrencia tipo, const QString& codigo) {
    // Numeric codes are kept with two digits, so "1" finds "01".
    bool numerico = false;
    codigo.toInt(&numerico);
    const QString chave = numerico ? PadLeft(codigo, 2, u'0') : codigo;
    const QString naoIdentificados = PadLeft(codigo, 2, u'0') + u" - Motivos não identificados"_s;
    // These two types skip the table: "S1" is the one code they know.
    if (tipo == toRetornoEntradaNegativacaoRejeitada || tipo == toRetornoExclusaoNegativacaoRejeitada)
        return chave == u"S1" ? u"S1 – Rejeitado pela empresa de negativação parceira."_s : naoIdentificados;
    // Separates two misses: a type that has rows but not this code gives "Outros Motivos", and a
    // type with no rows gives "Motivos não identificados". The loop runs past other types' rows,
    // so the rows of one type needn't be adjacent.
    bool grupo = false;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"sicredi", u"Motivos400")) {
        if (TVizeTipoOcorrencia(TextosDados::TColuna(l[0])) != tipo) continue;
        grupo = true;
        if (chave == QString::fromUtf8(l[1])) return QString::fromUtf8(l[2]);
    }
    return grupo ? PadLeft(codigo, 2, u'0') + u" - Outros Motivos"_s : naoIdentificados;
}

} // namespace

// The motive tables are data in the folder's "textos.tsv".
QString TVizeBancoSicredi::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                        const QString& CodMotivo) {
    // Trimmed first, because the fields of the return file may carry padding spaces that would
    // defeat the comparison. Any layout other than c240 uses the 400 tables.
    const QString codigo = CodMotivo.trimmed();
    if (VIZeBoleto().LayoutRemessa == c240) return Motivo240Sicredi(TipoOcorrencia, codigo);
    return Motivo400Sicredi(TipoOcorrencia, codigo);
}

QString
TVizeBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) {
    // A to G by the complement's order.
    if (CompOcorrencia < TCompDesconto || CompOcorrencia > TCompCancelaNegativacaoAutomatica) return u" "_s;
    return QString(QChar(u'A' + int(CompOcorrencia)));
}

QString TVizeBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(
    TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) {
    // A code without a text gives an empty string, since QString::fromUtf8 accepts a null pointer.
    return QString::fromUtf8(TextosDados::TextoDoCodigo(u"sicredi", u"ComplementosOutrosDados",
                                                        CompOcorrenciaOutrosDadosToCodigo(CompOcorrencia)));
}

} // namespace qelt::collection
