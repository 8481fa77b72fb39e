// Banco Daycoval: digits, bar code and printed fields, the CNAB 400 remittance with message
// and NF-e records, its file names and its return.
#include "collection/banks/daycoval/BancoDaycoval.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <limits>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoDaycoval, cobDaycoval);

namespace {

// Carteiras whose check digit base leaves out the agency. ComporBaseNossoNumero compares the whole
// text exactly, so a carteira stored with blanks or an extra zero does not match and takes the
// longer base.
const char* const kCarteirasDaycoval[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                          "212", "166", "113", "126", "131", "145", "150", "168"};

} // namespace

TVizeBancoDaycoval::TVizeBancoDaycoval(TVizeBanco* AOwner) : TVizeBancoPlataformaABC(AOwner, u"daycoval") {}

// Builds the text the check digit is computed on. Number 123 under carteira "117", which is in the
// table, gives "1170000000123"; under "121", which is not, the agency goes in front, as in "0001"
// + "121" + "0000000123". The agency is joined as the Cedente holds it, without padding, so its
// stored width becomes part of the base.
QString TVizeBancoDaycoval::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const QString nosso = CampoN(ATitulo->NossoNumero(), 10);
    for (const char* c : kCarteirasDaycoval)
        if (carteira == QLatin1StringView(c)) return carteira + nosso;
    return Cedente().Agencia() + carteira + nosso;
}

// Both insert positions count on a three-character carteira followed by ten digits.
// "1210000000123" first becomes "121/0000000123"; index 14 is then its end, where the hyphen goes
// before the digit is added. The slash has to go in first, because the hyphen's index already
// counts it.
QString TVizeBancoDaycoval::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    QString texto = ATitulo->Carteira() + CampoN(ATitulo->NossoNumero(), 10);
    texto.insert(3, u'/');
    texto.insert(14, u'-');
    return texto + CalcularDigitoVerificador(ATitulo);
}

// The name is the prefix, day and month, a number and ".txt": with the default prefix, 5 March and
// number 1 it is "2HQ05031.txt". A configured PrefixArqRemessa replaces "2HQ" and leaves the rest
// alone.
QString TVizeBancoDaycoval::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    const QString prefixo = boleto.PrefixArqRemessa.isEmpty() ? u"2HQ"_s : boleto.PrefixArqRemessa;
    const QString base = prefixo + FormatarData(AgoraBoleto().date(), u"ddmm"_s);
    // ArquivoRemessaLivre gets the number range and a function that turns a number into a name.
    // The number is not padded, so the name grows by one character from 9 to 10.
    return Comum::ArquivoRemessaLivre(boleto, 1, std::numeric_limits<int>::max(),
                                      [&](int n) { return base + QString::number(n) + u".txt"_s; });
}

// Appends one detail for the title, then its message record if there is one, then its NF-e
// records. Sequence numbers come from the size of aRemessa at that moment, so each record must be
// in the list before the next one is numbered.
void TVizeBancoDaycoval::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    // Keeps the last eight of the ten digits: 12345 becomes "0000012345" and then "00012345". The
    // two leading digits of a full ten-digit number are dropped.
    const QString nosso = CampoN(t.NossoNumero(), 10).mid(2, 8);
    // The batch layout version decides the carteira code, and any version other than 3 or 4 counts
    // as 6. The return methods below go by the file layout version instead, so the two settings
    // have to be kept in step.
    const QString carteira = fpLayoutVersaoLote == 3 ? u"3"_s : (fpLayoutVersaoLote == 4 ? u"4"_s : u"6"_s);
    const QString inscricaoSacado = Comum::CodigoPessoa(s.Pessoa, u"03");
    // Null means the espécie is not in the table; the record then carries the title's own text
    // unchanged.
    const char* especie =
        TextosDados::TextoDoCodigo(u"daycoval", u"kEspeciesDaycoval", t.EspecieDoc.toUpper());

    // Fontes(ATitulo) supplies the common values, and the calls below set those that Daycoval
    // forms its own way. The version 4 number is five zeros plus the eight digits, 13 characters
    // in all, and stays empty for the other versions.
    TRegistroCNAB registro(RegistroDaPasta(u"DetalheDaycoval"), Fontes(ATitulo));
    registro.Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero_v4", fpLayoutVersaoLote == 4 ? u"00000"_s + nosso : QString())
        .Campo(u"titulo.carteira", carteira)
        .Campo(u"movimento", TextosDados::CodigoDoTipo(u"daycoval", u"CodigoMovimentoDaycoval",
                                                       t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
        .Campo(u"titulo.especie", especie ? QString::fromLatin1(especie) : t.EspecieDoc)
        .Data(u"desconto.data", t.DataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", inscricaoSacado)
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    // The detail is already in the list here, so size + 1 is the message's own number: with a
    // header and one detail the size is 2 and the message gets 3.
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size() + 1));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
    if (t.ListaDadosNFe().Count() > 0) PlataformaABC::AcrescentarNFe400(t, aRemessa);
}

// Returns one whole record, or an empty string when the title has no message, which tells the
// caller to append nothing. nRegistro is written as given, so it must already be this record's own
// number.
QString TVizeBancoDaycoval::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& linhas = ATitulo->Mensagem;
    if (linhas.isEmpty()) return {};
    QString texto = u"20"_s;
    // At most four lines of 69 characters are used; further lines are left out. qMin needs its
    // type spelled out because the literal is an int and size() is a qsizetype.
    for (int i = 0; i < qMin<qsizetype>(4, linhas.size()); ++i)
        texto += CampoA(linhas[i], 69);
    // Two lines fill 2 + 2 × 69 = 140 characters and four fill 278. The text is widened to 394 so
    // that the six-digit sequence ends the record at 400.
    return CampoA(texto, 394) + CampoZ(nRegistro, 6);
}

// Where the nosso número starts in a return detail; TamanhoNossoNumeroRetorno gives its length,
// and the two must be changed together. The layouts differ just when the full number is asked for:
// version 3 then covers 86 to 94, version 4 covers 84 to 92 and the others 63 to 73. Otherwise
// reading starts at 63 for all of them.
int TVizeBancoDaycoval::DefinePosicaoNossoNumeroRetorno() {
    if (VIZeBoleto().LerNossoNumeroCompleto) {
        if (fpLayoutVersaoArquivo == 3) return 86;
        if (fpLayoutVersaoArquivo == 4) return 84;
    }
    return 63;
}

// Versions 3 and 4 return 8 digits; version 6, and any other, 10.
int TVizeBancoDaycoval::TamanhoNossoNumeroRetorno() {
    // The full number is one character longer than the plain one: 9 instead of 8, or 11 instead of
    // 10.
    const int tamanho = (fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 4) ? 8 : 10;
    return VIZeBoleto().LerNossoNumeroCompleto ? tamanho + 1 : tamanho;
}

// Checks that the return belongs to this cedente and takes over the file data. ARetorno must hold
// at least the header line. The file's number and date are stored before the check, but the
// cedente is not touched until it has passed.
void TVizeBancoDaycoval::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    // The inscription type and document come from the first detail, not the header. value(1)
    // yields an empty string when the file has just one line, where [1] would be out of range.
    const QString primeiro = ARetorno.value(1);
    auto cabecalho = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).toString(); };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    const bool cpf = StrToIntDef(Ler(primeiro, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    // Both codes are brought to 20 digits first, so "123" and "0000123" count as equal. With
    // LeCedenteRetorno set there is nothing to compare, because the file's code is about to
    // replace the cedente's.
    if (!boleto.LeCedenteRetorno && CampoN(codigoEmpresa, 20) != CampoN(cedente.CodigoCedente, 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    // Code 1 is a person; any other value, including one that is not a number, makes the cedente a
    // company. This is set even when the other cedente data is not taken from the file.
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(
            Ler(primeiro, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento").toString());
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = cabecalho(u"cedente.nome").trimmed();
    }
}

void TVizeBancoDaycoval::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    ATitulo->NossoNumeroCorrespondente =
        Ler(ALinha, u"Retorno400", u"titulo.nosso_numero_correspondente").toString();
    static const TVizeCaracTitulo kCaracteristicas[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada,
                                                        tcDiretaEspecial};
    const QStringView carac = Ler(ALinha, u"Retorno400", u"titulo.caracteristica");
    // The test guards the array index: "3" picks entry 2, tcCaucionada, while a blank, "0" or "6"
    // leaves the title's characteristic as it was.
    if (carac.size() == 1 && carac[0] >= u'1' && carac[0] <= u'5')
        ATitulo->CaracTitulo = kCaracteristicas[carac[0].unicode() - u'1'];
    DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
}

// Splits the motives field into two-character codes: "0305  00" adds 03 and 05. Blank and "00"
// pairs are skipped and do not end the loop, so a code after a gap is still found.
void TVizeBancoDaycoval::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString motivos = Ler(ALinha, u"Retorno400", u"motivos").toString();
    for (int i = 0; i < motivos.size(); i += 2) {
        const QString motivo = motivos.mid(i, 2).trimmed();
        if (motivo.isEmpty() || motivo == u"00") continue;
        AdicionarMotivo(t, motivo);
    }
}

} // namespace qelt::collection
