#!/usr/bin/python3
"""Asks an X window to close, as a window manager's close button does: the
WM_DELETE_WINDOW message of WM_PROTOCOLS.
    close-window.py WINDOW_ID"""
import sys

from Xlib import X, display, protocol

x = display.Display()
window = x.create_resource_object("window", int(sys.argv[1]))
protocols = x.intern_atom("WM_PROTOCOLS")
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(event, event_mask=X.NoEventMask)
x.flush()
