/*
 * Adapts the Unicred RS bank to Unicred do Brasil. The constructor puts in its own return
 * positions and table names, the remittance methods fill the "Brasil" records by field name, and
 * the return hooks read their fields from the matching return records. The layout versions steer
 * details in several places: lot version 944 changes the bank name and the lot version that is
 * written, and file version 85 turns on the caucionada mark. Building a remittance may also change
 * the beneficiary and the title, since missing digits and the fine code are completed in place.
 */
#include "collection/banks/unicred/BancoUnicredES.h"
#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <algorithm>
#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUnicredES, cobUnicredES);

TVizeBancoUnicredES::TVizeBancoUnicredES(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner, u"IdentidadeES") {
    fTabelas = u"UnicredES"_s;
    // Its own return positions (the "Brasil" records); the 400 detail has no carteira.
    fpLeitura240 = LeituraDaTabela240(u"Brasil");
    // The length is set after the assignment above, which replaces the whole structure and would
    // otherwise overwrite it. The same order holds for the 400 settings, where the number has 17
    // positions.
    fpLeitura240.tamanhoNossoNumero = 19;
    fpLeitura400 = LeituraDaTabela400(u"Brasil");
    fpLeitura400.tamanhoNossoNumero = 17;
}

QString TVizeBancoUnicredES::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero();
}

QString TVizeBancoUnicredES::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// By the order of the kinds: none, protest (calendar, working days), no protest, negative record,
// no negative record, cancel, negative record in working days.
QString TVizeBancoUnicredES::CodigoProtestoNegativacao(TVizeTitulo* ATitulo) {
    // The position of the kind in its enumeration picks the character, so reordering the
    // enumeration would change the codes sent. Kind 5 gives '6', kind 6 gives '0' and kind 7 gives
    // '5'; a kind beyond the list gives '0'.
    return CodigoPorOrdem(ATitulo->CodigoNegativacao, "01234605", u'0');
}

QString TVizeBancoUnicredES::DefineCaucionada(TVizeTitulo* ATitulo) const {
    // The blank stands for a layout that does not use the mark, which differs from "N", a title
    // that is not caucionada.
    if (fpNumero != 136 || fpLayoutVersaoArquivo != 85) return u" "_s;
    // These two kinds of document are answered before CaracTitulo is looked at, so they give "N"
    // even for a tcCaucionada title.
    if (ATitulo->EspecieDoc == u"31" || ATitulo->EspecieDoc == u"CC") return u"N"_s;
    return ATitulo->CaracTitulo == tcCaucionada ? u"S"_s : u"N"_s;
}

// The code tables are data in the folder's "textos.tsv".
QString TVizeBancoUnicredES::CodComplementoMovimento(const QString& codigo) {
    // Has to come before the numeric branch, where a value below 1 has no text.
    if (codigo == u"00") return u"00 - Sem Complemento a informar"_s;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    // Numbers and letter codes have separate tables: "37" is looked up as the number 37, "E7" by
    // its text. Zero and negative numbers give an empty text, and so does a code that its table
    // lacks.
    if (numero) {
        if (valor < 1) return {};
        return QString::fromUtf8(
            TextosDados::Texto(TextosDados::Textos(u"unicred", u"kComplementosNumeroUnicredBR"), valor));
    }
    return QString::fromUtf8(
        TextosDados::TextoDoCodigo(u"unicred", u"kComplementosLetraUnicredBR", codigo.trimmed()));
}

void TVizeBancoUnicredES::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TGuardaLayout guarda(*this); // the layout keeps its own name, also when the header fails
    if (fpLayoutVersaoLote == 944) fpNome = u"UNICRED"_s; // both headers' name for lot version 944
    // The base method takes the name from fpNome, which is why the member is replaced for the
    // length of this call.
    TVizeBancoClass::GerarRegistroHeader400(NumeroRemessa, ARemessa);
}

QString TVizeBancoUnicredES::GerarRegistroHeader240(int NumeroRemessa) {
    TVizeCedente& c = Cedente();
    // An account digit of two characters lends its last one to the empty agency/account digit:
    // "12" gives "2". The change stays in the beneficiary, so the segments written after the
    // header see it too, and a digit that was already filled in is kept.
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);

    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivoBrasil240"), Fontes(nullptr, NumeroRemessa));
    // Here the name is passed straight to its field, so fpNome stays untouched.
    arquivo.Campo(u"agencia.dv", DigitoAgenciaFormatado())
        .Campo(u"cedente.codigo", c.CodigoCedente.trimmed())
        .Campo(u"banco.nome", fpLayoutVersaoLote == 944 ? u"UNICRED"_s : fpNome);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLoteBrasil240"), Fontes(nullptr, NumeroRemessa));
    // Version 944 is a switch inside the program; the file itself carries 44.
    lote.Campo(u"lote.versao", fpLayoutVersaoLote == 944 ? 44 : fpLayoutVersaoLote)
        .Campo(u"agencia.dv", DigitoAgenciaFormatado())
        .Campo(u"conta.dv", DigitoContaFormatado());
    return Linhas({arquivo.Texto(), lote.Texto()});
}

void TVizeBancoUnicredES::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const QString protesto = CodigoProtestoNegativacao(ATitulo);
    // A fixed fine overrides the code set in the title. This must happen before the fine code is
    // worked out on the next line, and the title keeps the change.
    if (t.MultaValorFixo) t.CodigoMulta = cmValorFixo;
    // Without a percentage above zero the title has no fine, and "3" says so whatever its
    // CodigoMulta.
    const QString codigoMulta = t.PercentualMulta > 0 ? CodigoMultaRemessa(ATitulo) : u"3"_s;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const bool comProtesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;

    // The record number is the count of lines so far plus one, so the header must already be in
    // the list and each record must be one entry: with only the header there, the first title is
    // number 2.
    TRegistroCNAB detalhe = DetalheUnicred400(u"DetalheBrasil400", ATitulo, aRemessa.size() + 1);
    // Interest is tested in ten-thousandths: 0.00004 becomes 0 and sends code "5", while from
    // 0.0001 on the kind picks its code from "12534". Protest days are sent only with a valid
    // protest date and at least one day, else "3" and "00". The abatement is written for command
    // "04" alone and is zero for any other.
    detalhe.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"multa.codigo", codigoMulta)
        .Campo(u"multa.valor", ValorMultaUnicred(ATitulo, codigoMulta, 10, true))
        .Campo(u"juros.codigo", std::llround(t.ValorMoraJuros * 10000) == 0
                                    ? u"5"_s
                                    : CodigoPorOrdem(t.CodigoMoraJuros, "12534", u'5'))
        .Campo(u"titulo.caucionada", DefineCaucionada(ATitulo))
        .Campo(u"titulo.seu_numero_2", t.SeuNumero)
        .Campo(u"desconto.codigo", t.CodigoDesconto == cdValorFixo ? u"1"_s : u"0"_s)
        .Campo(u"protesto.codigo", comProtesto ? protesto : u"3"_s)
        .Campo(u"protesto.dias", comProtesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s)
        .Campo(u"desconto.data", Comum::DataDesde2000(t.DataDesconto))
        .Campo(u"titulo.nosso_numero", nosso + digito)
        .Valor(u"titulo.abatimento", comando == u"04" ? t.ValorAbatimento : 0);
    aRemessa.append(detalhe.TextoMaiusculo());
}

// Collects what differs from the other Unicred layouts and leaves the writing of the segments to
// SegmentosUnicred240. The checks come first, so a title that lacks its days raises an exception
// before any of its text is made.
QString TVizeBancoUnicredES::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TSegmentos240 ajustes;
    // For beneficiaries in SC the document number is cut to ten characters and padded to fifteen;
    // elsewhere it goes as it is.
    ajustes.numeroDocumento =
        Cedente().UF == u"SC" ? PadLeft(t.NumeroDocumento.left(10), 15) : t.NumeroDocumento;
    ajustes.caucionada = DefineCaucionada(ATitulo);
    ajustes.codigoProtesto = CodigoProtestoNegativacao(ATitulo);
    ajustes.diasProtesto = u"00"_s;
    // Codes "1" and "2" are protests, "4" and "5" negative records. They share one days field,
    // each pair taking its own property and requiring at least 1; the remaining codes keep "00".
    if (ajustes.codigoProtesto == u"1" || ajustes.codigoProtesto == u"2") {
        if (t.DiasDeProtesto() < 1) throw qelt::Exception(u"Informar a propriedade DiasDeProtesto !"_s);
        ajustes.diasProtesto = CampoZ(t.DiasDeProtesto(), 2);
    } else if (ajustes.codigoProtesto == u"4" || ajustes.codigoProtesto == u"5") {
        if (t.DiasDeNegativacao() < 1) throw qelt::Exception(u"Informar a propriedade DiasDeNegativacao !"_s);
        ajustes.diasProtesto = CampoZ(t.DiasDeNegativacao(), 2);
    }
    ajustes.moraZeradaNoCodigo5 = true;
    ajustes.multaTruncada = true;
    return SegmentosUnicred240(ATitulo, ajustes);
}

// The layout set in the boleto decides where the number is read: the "Brasil" position holds for
// CNAB 240 only.
QStringView TVizeBancoUnicredES::NumeroDocumentoRetorno240(const QString& ALinha) {
    return VIZeBoleto().LayoutRemessa == c240 ? Ler(ALinha, u"BrasilRetornoT", u"titulo.seu_numero")
                                              : TVizeBancoClass::NumeroDocumentoRetorno240(ALinha);
}

void TVizeBancoUnicredES::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QString codigo = Ler(ALinha, u"BrasilRetornoT", u"movimento.complemento").trimmed().toString();
    // A blank complement adds no motive, unlike in the 400 detail, where blanks count as "00".
    if (codigo.isEmpty()) return;
    AdicionarMotivo(*ATitulo, codigo, CodComplementoMovimento(codigo));
}

void TVizeBancoUnicredES::DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    ATitulo->CodigoLiquidacao = Ler(ALinha, u"BrasilRetornoU", u"liquidacao.canal").toString();
    // Text that is not a number is looked up as -1, so it cannot be mistaken for channel 0.
    ATitulo->CodigoLiquidacaoDescricao = QString::fromUtf8(TextosDados::Texto(
        TextosDados::Textos(u"unicred", u"kCanaisUnicredBR"), StrToIntDef(ATitulo->CodigoLiquidacao, -1)));
    // Clears the title's other expenses, whatever was stored there before this call.
    ATitulo->ValorOutrasDespesas = 0;
}

void TVizeBancoUnicredES::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.SetCarteira(QString()); // the detail carries no carteira
    const int movimento = StrToIntDef(Ler(ALinha, u"BrasilRetorno400", u"movimento"), 0);
    // For these movements the title keeps the occurrence type it had. Any other is translated as a
    // remittance command, so 2 changes the type and 6 does not. Zero is in the list because
    // unreadable text also ends as 0.
    static const int kMovimentosRetorno[] = {0, 1, 6, 7, 9, 13, 14};
    if (std::find(std::begin(kMovimentosRetorno), std::end(kMovimentosRetorno), movimento) ==
        std::end(kMovimentosRetorno))
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipoRemessa(movimento);
    // Every pair is kept with its text, so that codes and texts stay side by side.
    const QStringView motivos = Ler(ALinha, u"BrasilRetorno400", u"motivos");
    // Four motives are added in every case, with blanks counted as "00": "37  E700" gives 37, 00,
    // E7 and 00. A field cut short behaves the same, since mid returns an empty view past the end.
    for (int k = 0; k < 4; ++k) {
        QString par = motivos.mid(2 * k, 2).toString();
        if (par.trimmed().isEmpty()) par = u"00"_s;
        AdicionarMotivo(t, par, CodComplementoMovimento(par));
    }
}

} // namespace qelt::collection
