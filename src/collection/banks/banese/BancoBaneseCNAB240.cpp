// Banese CNAB 240: file and lot headers, segments P, Q and R of every title with the lot
// counters, and the trailers.
#include "collection/banks/banese/BancoBanese.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& HeaderArquivoBanese240() {
    static const TDescricaoRegistro d(
        u"Banese 240 header de arquivo"_s, 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{1, 3, F::K, "banco", "047"},
             {33, 52, F::N, "convênio"},
             {58, 58, F::N, "dígito da agência"},
             {71, 71, F::N, "dígito da conta"},
             {103, 132, F::K, "nome do banco", "BANESE                        "},
             {164, 166, F::K, "versão do arquivo", "101"},
             {172, 191, F::B},
             {192, 211, F::D, "uso da empresa"},
             {212, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& HeaderLoteBanese240() {
    static const TDescricaoRegistro d(
        u"Banese 240 header de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{1, 3, F::K, "banco", "047"},
                                             {14, 16, F::K, "versão do lote", "060"},
                                             {34, 53, F::N, "convênio"},
                                             {59, 59, F::N, "dígito da agência"},
                                             {72, 72, F::N, "dígito da conta"},
                                             {74, 103, F::D, "nome do cedente"}}));
    return d;
}

const TDescricaoRegistro& SegmentoPBanese() {
    static const TDescricaoRegistro d(
        u"Banese 240 segmento P"_s, 240,
        {{1, 3, F::K, "banco", "047"},
         {4, 7, F::K, "lote", "0001"},
         {8, 8, F::K, "registro", "3"},
         {9, 13, F::N, "sequência"},
         {14, 14, F::K, "segmento", "P"},
         {15, 15, F::B},
         {16, 17, F::A, "comando"},
         {18, 22, F::N, "agência"},
         {23, 23, F::N, "dígito da agência"},
         {24, 35, F::N, "conta"},
         {36, 36, F::N, "dígito da conta"},
         {37, 37, F::B},
         {38, 57, F::N, "nosso número"},
         {58, 62, F::K, "carteira, cadastramento, documento, emissão, distribuição", "11122"},
         {63, 77, F::A, "número do documento"},
         {78, 85, F::A, "vencimento"},
         {86, 100, F::N, "valor"},
         {101, 105, F::K, "agência cobradora", "00000"},
         {106, 106, F::B},
         {107, 108, F::D, "espécie"},
         {109, 109, F::A, "aceite"},
         {110, 117, F::A, "emissão"},
         {118, 118, F::A, "código de juros"},
         {119, 126, F::A, "data de juros"},
         {127, 141, F::N, "juros"},
         {142, 142, F::A, "código de desconto"},
         {143, 150, F::A, "data do desconto"},
         {151, 165, F::N, "desconto"},
         {166, 180, F::N, "IOF"},
         {181, 195, F::N, "abatimento"},
         {196, 220, F::N, "uso da empresa"},
         {221, 221, F::A, "código de protesto"},
         {222, 223, F::N, "dias de protesto"},
         {224, 224, F::A, "código de baixa"},
         {225, 227, F::N, "dias de baixa"},
         {228, 229, F::K, "moeda", "09"},
         {230, 239, F::K, "contrato", "0000000000"},
         {240, 240, F::K, "final", "1"}});
    return d;
}

const TDescricaoRegistro& SegmentoQBanese() {
    static const TDescricaoRegistro d(
        u"Banese 240 segmento Q"_s, 240,
        {{1, 3, F::K, "banco", "047"},
         {4, 7, F::K, "lote", "0001"},
         {8, 8, F::K, "registro", "3"},
         {9, 13, F::N, "sequência"},
         {14, 14, F::K, "segmento", "Q"},
         {15, 15, F::B},
         {16, 17, F::A, "comando"},
         {18, 18, F::A, "tipo de inscrição do sacado"},
         {19, 33, F::N, "CNPJ/CPF do sacado"},
         {34, 73, F::D, "nome do sacado"},
         {74, 113, F::D, "endereço"},
         {114, 128, F::D, "bairro"},
         {129, 136, F::N, "CEP"},
         {137, 151, F::D, "cidade"},
         {152, 153, F::D, "UF"},
         {154, 154, F::A, "tipo de inscrição do sacador"},
         {155, 169, F::N, "CNPJ/CPF do sacador"},
         {170, 209, F::D, "nome do sacador"},
         {210, 212, F::K, "banco correspondente", "000"},
         {213, 232, F::K, "nosso número no correspondente", "00000000000000000000"},
         {233, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoRBanese() {
    static const TDescricaoRegistro d(u"Banese 240 segmento R"_s, 240,
                                      {{1, 3, F::K, "banco", "047"},
                                       {4, 7, F::K, "lote", "0001"},
                                       {8, 8, F::K, "registro", "3"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "R"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 18, F::K, "código do desconto 2", "0"},
                                       {19, 26, F::K, "data do desconto 2", "00000000"},
                                       {27, 41, F::K, "desconto 2", "000000000000000"},
                                       {42, 42, F::K, "código do desconto 3", "0"},
                                       {43, 50, F::K, "data do desconto 3", "00000000"},
                                       {51, 65, F::K, "desconto 3", "000000000000000"},
                                       {66, 66, F::A, "código da multa"},
                                       {67, 74, F::A, "data da multa"},
                                       {75, 89, F::N, "multa"},
                                       {90, 199, F::B},
                                       {200, 207, F::K, "ocorrência do sacado", "00000000"},
                                       {208, 210, F::K, "banco de débito", "000"},
                                       {211, 215, F::K, "agência de débito", "00000"},
                                       {216, 216, F::K, "dígito da agência de débito", "0"},
                                       {217, 228, F::K, "conta de débito", "000000000000"},
                                       {229, 230, F::B},
                                       {231, 231, F::K, "aviso de débito", "0"},
                                       {232, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerLoteBanese240() {
    static const TDescricaoRegistro d(
        u"Banese 240 trailer de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote,
                                            {{1, 3, F::K, "banco", "047"},
                                             {47, 52, F::K, "vinculada", "000000"},
                                             {53, 69, F::K, "valor vinculada", "00000000000000000"},
                                             {70, 75, F::K, "caucionada", "000000"},
                                             {76, 92, F::K, "valor caucionada", "00000000000000000"},
                                             {93, 98, F::K, "descontada", "000000"},
                                             {99, 115, F::K, "valor descontada", "00000000000000000"}}));
    return d;
}

struct TEspecieBanese {
    const char* sigla;
    const char* codigo;
};

const TEspecieBanese kEspeciesBanese240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

QString EspecieBanese240(const QString& especie) {
    const QString sigla = especie.trimmed().toUpper();
    for (const TEspecieBanese& e : kEspeciesBanese240)
        if (sigla == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo);
    return u"99"_s;
}

QString InscricaoBanese240(TVizePessoaCedente tipo) {
    // Neither a person nor a company: written as a person, the field keeps its width.
    return tipo == pJuridica ? u"2"_s : u"1"_s;
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoBanese::Descricoes240() {
    return {&HeaderArquivoBanese240(),
            &HeaderLoteBanese240(),
            &SegmentoPBanese(),
            &SegmentoQBanese(),
            &SegmentoRBanese(),
            &TrailerLoteBanese240(),
            &DescricoesBase::TrailerArquivo240()};
}

QString TVizeBancoBanese::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString inscricao = InscricaoBanese240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia = OnlyNumber(c.Agencia());
    TRegistroCNAB arquivo(HeaderArquivoBanese240());
    arquivo << inscricao << documento << c.Convenio << agencia << c.AgenciaDigito << c.Conta()
            << c.ContaDigito << c.Nome << DataCNAB(agora.date()) << agora.toString(u"HHmmss"_s)
            << NumeroRemessa << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(HeaderLoteBanese240());
    lote << inscricao << documento << c.Convenio << agencia << c.AgenciaDigito << c.Conta() << c.ContaDigito
         << c.Nome << NumeroRemessa << DataCNAB(agora.date());
    return arquivo.Texto() + u"\r\n"_s + lote.Texto();
}

QString TVizeBancoBanese::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();
    fValorTotalDocs += t.ValorDocumento();
    ++fRegLote;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString agencia = OnlyNumber(c.Agencia());

    const bool juros = t.ValorMoraJuros > 0;
    const QString codigoJuros = (juros && t.CodigoMora().isEmpty())
                                    ? u"1"_s
                                    : (t.CodigoMora().isEmpty() ? u"3"_s : t.CodigoMora().left(1));
    const bool desconto = t.ValorDesconto > 0;
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoAposVencimento = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB p(SegmentoPBanese());
    p << fRegLote << comando << agencia << c.AgenciaDigito << c.Conta() << c.ContaDigito
      << OnlyNumber(t.NossoNumero()).mid(2, 17) << t.NumeroDocumento << DataCNAB(vencimento)
      << CampoValor(t.ValorDocumento(), 15) << EspecieBanese240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNAB(t.DataDocumento) << codigoJuros
      << (juros && t.DataMoraJuros.isValid() ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (juros ? CampoValor(t.ValorMoraJuros, 15) : QString()) << (desconto ? u"1"_s : u"0"_s)
      << (desconto ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << (desconto ? CampoValor(t.ValorDesconto, 15) : QString()) << CampoValor(t.ValorIOF, 15)
      << CampoValor(t.ValorAbatimento, 15) << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << (protesto ? u"1"_s : u"3"_s) << (protesto ? qint64(t.DiasDeProtesto()) : qint64(0))
      << (protestoAposVencimento && !baixa ? u"2"_s : u"1"_s)
      << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(60));

    TRegistroCNAB q(SegmentoQBanese());
    q << fRegLote << comando << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF
      << (avalista.NomeAvalista.isEmpty() ? u"0"_s
          : avalista.Pessoa == pJuridica  ? u"2"_s
                                          : u"1"_s)
      << OnlyNumber(avalista.CNPJCPF) << avalista.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(SegmentoRBanese());
    r << fRegLote << comando << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta.isValid() ? t.DataMulta : vencimento.addDays(1)) : u"00000000"_s)
      << (multa ? CampoValor(t.PercentualMulta, 15) : QString());
    fQtRegLote += 3;
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TVizeBancoBanese::GerarRegistroTrailler240(QStringList& ARemessa) {
    TRegistroCNAB lote(TrailerLoteBanese240());
    lote << qint64(fQtRegLote + 2) << qint64(ARemessa.size() - 1) << CampoValor(fValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesBase::TrailerArquivo240());
    arquivo << fpNumero << qint64(fQtRegLote + 4);
    fQtRegLote = 0;
    fValorTotalDocs = 0;
    fRegLote = 0;
    return lote.Texto() + u"\r\n"_s + arquivo.Texto();
}

} // namespace qelt::collection
