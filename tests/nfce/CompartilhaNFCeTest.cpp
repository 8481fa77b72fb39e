/*
 * Pins the text helpers for sharing an NFC-e by comparing their results with literal values.
 */
#include "nfce/CompartilhaNFCe.h"

#include <gtest/gtest.h>

using namespace qelt::nfce;

TEST(CompartilhaNFCe, WhatsAppProposalNumberAndMessage) {
    EXPECT_EQ(PropostaWhatsNFCe(" (11) 98765-4321 "), "11987654321");
    EXPECT_EQ(PropostaWhatsNFCe("11.9876/54,321"), "11987654321");
    // Ten digits pass and nine do not; the clean-up above strips spaces, brackets, hyphens, dots,
    // commas and slashes.
    EXPECT_TRUE(NumeroWhatsValidoNFCe("1198765432"));
    EXPECT_FALSE(NumeroWhatsValidoNFCe("119876543"));
    EXPECT_EQ(
        MensagemWhatsNFCe("LOJA", "ANA", "123"),
        "*NFC-e*\r\n\r\n*Emitente:* LOJA\r\n*Cliente:* ANA\r\n\r\nConforme solicitado, segue DANFE da NFCe "
        "Número:123");
    EXPECT_EQ(ArquivoPdfNFCe("/tmp/pdf", "3526"), "/tmp/pdf/3526-nfe.PDF");
    EXPECT_EQ(AssuntoEmailNFCe("123"), "NFC-e nº123");
}
