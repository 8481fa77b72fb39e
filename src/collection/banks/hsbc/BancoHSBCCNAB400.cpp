// HSBC CNAB 400 remittance (layout LANCV08): header, one detail per CSB title, trailer.
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <cstdlib>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& HeaderHSBC400() {
    static const TDescricaoRegistro d(u"HSBC 400 header"_s, 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 27, F::K, "zero", "0"},
                                       {28, 31, F::N, "agência"},
                                       {32, 33, F::K, "subconta", "55"},
                                       {34, 37, F::N, "agência"},
                                       {38, 44, F::N, "conta e dígito"},
                                       {45, 46, F::B},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::K, "banco", "399"},
                                       {80, 94, F::K, "nome do banco", "HSBC           "},
                                       {95, 100, F::A, "data de gravação"},
                                       {101, 105, F::K, "densidade", "01600"},
                                       {106, 108, F::K, "unidade de densidade", "BPI"},
                                       {109, 110, F::B},
                                       {111, 117, F::K, "layout", "LANCV08"},
                                       {118, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& DetalheHSBC400() {
    static const TDescricaoRegistro d(u"HSBC 400 detalhe"_s, 400,
                                      {{1, 3, F::K, "registro e inscrição", "102"},
                                       {4, 17, F::N, "CNPJ do cedente"},
                                       {18, 18, F::K, "zero", "0"},
                                       {19, 22, F::N, "agência"},
                                       {23, 24, F::K, "subconta", "55"},
                                       {25, 28, F::N, "agência"},
                                       {29, 35, F::N, "conta e dígito"},
                                       {36, 37, F::B},
                                       {38, 62, F::A, "seu número"},
                                       {63, 73, F::A, "nosso número"},
                                       {74, 79, F::A, "data do desconto 2"},
                                       {80, 90, F::N, "desconto 2"},
                                       {91, 96, F::A, "data do desconto 3"},
                                       {97, 107, F::N, "desconto 3"},
                                       {108, 108, F::K, "carteira", "1"},
                                       {109, 110, F::N, "ocorrência"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "399"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::A, "abatimento ou multa"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 312, F::A, "endereço"},
                                       {313, 314, F::B},
                                       {315, 326, F::A, "bairro"},
                                       {327, 331, F::N, "CEP"},
                                       {332, 334, F::N, "sufixo do CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 390, F::A, "avalista"},
                                       {391, 391, F::A, "tipo de boleto"},
                                       {392, 393, F::A, "prazo de protesto"},
                                       {394, 394, F::K, "moeda", "9"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& TrailerHSBC400() {
    static const TDescricaoRegistro d(
        u"HSBC 400 trailer"_s, 400,
        {{1, 1, F::K, "registro", "9"}, {2, 394, F::B}, {395, 400, F::N, "sequência"}});
    return d;
}

QString ComandoHSBC(TVizeTipoOcorrencia tipo) {
    switch (tipo) {
    case toRemessaBaixar:
        return u"02"_s;
    case toRemessaConcederAbatimento:
        return u"04"_s;
    case toRemessaCancelarAbatimento:
        return u"05"_s;
    case toRemessaAlterarVencimento:
        return u"06"_s;
    case toRemessaAlterarNumeroControle:
        return u"08"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaCancelarInstrucaoProtestoBaixa:
        return u"18"_s;
    case toRemessaCancelarInstrucaoProtesto:
        return u"19"_s;
    case toRemessaOutrasOcorrencias:
        return u"31"_s;
    default:
        return u"01"_s;
    }
}

QString EspecieHSBC(const QString& especie) {
    static const struct {
        const char16_t* sigla;
        const char16_t* codigo;
    } kEspecies[] = {{u"DP", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
                     {u"DS", u"10"}, {u"SD", u"08"}, {u"CE", u"09"}, {u"PD", u"98"}};
    const QString aparada = especie.trimmed();
    for (const auto& e : kEspecies)
        if (aparada == QStringView(e.sigla)) return QString::fromUtf16(e.codigo);
    return especie;
}

// Whole days between two dates, whichever comes first.
qint64 DiasEntreHSBC(const QDate& a, const QDate& b) {
    return (a.isValid() && b.isValid()) ? std::llabs(a.daysTo(b)) : 0;
}

// Ag4 and AccDV7 of the header and the detail.
QString AgenciaHSBC(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0');
}

QString ContaDigitoHSBC(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Conta()) + c.ContaDigito, 7, u'0');
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoHSBC::DescricoesRegistros() const {
    return {&HeaderHSBC400(), &DetalheHSBC400(), &TrailerHSBC400()};
}

void TVizeBancoHSBC::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(HeaderHSBC400());
    registro << AgenciaHSBC(c) << AgenciaHSBC(c) << ContaDigitoHSBC(c) << c.Nome
             << DataCNAB(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoHSBC::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    // The records carry the CSB nosso número with its digit; CNR titles are not registered.
    if (!EhCSB(t.Carteira()))
        throw qelt::Exception(u"HSBC: a remessa aceita apenas títulos da carteira CSB (título "_s +
                              t.NumeroDocumento.trimmed() + u")."_s);
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString ocorrencia = ComandoHSBC(t.OcorrenciaOriginal.Tipo);
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;
    const QString instrucao1 = t.Instrucao1.trimmed();
    const bool multa = t.PercentualMulta > 0;
    const QString valorMulta = CampoValor(t.PercentualMulta / 100.0 * t.ValorDocumento(), 10);
    const QString diasMulta = CampoZ(DiasEntreHSBC(t.DataMoraJuros, t.Vencimento()), 3);
    const QString percentualMulta = CampoValor(t.PercentualMulta, 4);
    QString campoX;
    if ((ocorrencia == u"04" || ocorrencia == u"05") && t.ValorAbatimento > 0)
        campoX = CampoValor(t.ValorAbatimento, 13);
    else if ((instrucao1 == u"15" || instrucao1 == u"16") && multa)
        campoX = DataCNAB(t.DataMoraJuros, u"ddmmyy"_s) + percentualMulta + CampoB(3);
    else if (instrucao1 == u"22" && multa)
        campoX = valorMulta + diasMulta;
    else if (instrucao1 == u"24" && multa)
        campoX = valorMulta + u"000"_s;
    else if ((instrucao1 == u"73" || instrucao1 == u"74") && multa)
        campoX = CampoB(6) + percentualMulta + diasMulta;
    else
        campoX = QString(13, u'0');
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    // The digits: a CEP kept with its hyphen would lose its last digit to the suffix field.
    const QString cep = OnlyNumber(s.CEP);
    const QString diasProtesto =
        t.DataProtesto().isValid() ? CampoZ(DiasEntreHSBC(t.Vencimento(), t.DataProtesto()), 2) : CampoB(2);

    TRegistroCNAB registro(DetalheHSBC400());
    registro << OnlyNumber(c.CNPJCPF()) << AgenciaHSBC(c) << AgenciaHSBC(c) << ContaDigitoHSBC(c)
             << t.SeuNumero << OnlyNumber(MontarCampoNossoNumero(ATitulo)) << dataDesconto
             << CampoValor(t.ValorDesconto, 11) << dataDesconto << CampoValor(t.ValorDesconto, 11)
             << ocorrencia << t.NumeroDocumento << DataCNAB(t.Vencimento(), u"ddmmyy"_s)
             << CampoValor(t.ValorDocumento(), 13) << EspecieHSBC(t.EspecieDoc)
             << DataCNAB(t.DataDocumento, u"ddmmyy"_s) << t.Instrucao1 << t.Instrucao2
             << CampoValor(t.ValorMoraJuros, 13) << dataDesconto << CampoValor(t.ValorDesconto, 13)
             << CampoValor(t.ValorIOF, 13) << campoX << tipoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro + s.Numero + s.Complemento << s.Bairro << cep.mid(0, 5) << cep.mid(5, 3)
             << s.Cidade << s.UF << s.Avalista() << (c.ResponEmissao == tbCliEmite ? u" "_s : u"S"_s)
             << diasProtesto << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoHSBC::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(TrailerHSBC400());
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

} // namespace qelt::collection
